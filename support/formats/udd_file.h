// The user's phrase file: phrases, each under a short key that types it.
#pragma once

#include "support/io/bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace kavel {

enum class UddVersion {
    unknown,
    v1,      // records of a fixed size; read for conversion, never written
    v2,      // the current one
    laterV2, // 2.1 and on, which only the editor opens
};

struct UddEntry {
    static constexpr std::size_t maxKeySize = 20;
    static constexpr std::size_t maxPhraseSize = 80;

    std::string key; // without the separator or a NUL in it
    std::string phrase;

    bool operator==(const UddEntry&) const = default;
};

struct UddFile {
    std::vector<UddEntry> entries; // in the order of the file

    static UddVersion versionOf(ByteView bytes);
    // What stands between key and phrase: a tab when the path holds ".SDD", else a blank.
    static char separatorOf(std::string_view path);

    // Nothing for another version than 2.0, and for a file that is shorter than its header says.
    // A long key is cut to its limit; a long phrase is left for the caller to cut or skip.
    static std::optional<UddFile> parse(ByteView bytes, char separator = ' ');
    // The same for every known version.
    static std::optional<UddFile> parseAnyVersion(ByteView bytes, char separator = ' ');

    // Version 2.0.
    Bytes serialize(char separator = ' ') const;
};

} // namespace kavel
