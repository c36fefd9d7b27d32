// KVIDM.IDM: the phrases that the idiom window offers.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"

#include <optional>
#include <string>

namespace kavel {

// The number of phrases and the size of their data; then the data, scrambled: each phrase with its NUL.
struct IdiomFile {
    static constexpr const char* fileName = "KVIDM.IDM";

    std::vector<std::string> phrases; // sorted by their bytes

    // Nothing when the file is shorter than it says. A count beyond the last phrase does no harm.
    static std::optional<IdiomFile> parse(ByteView bytes);
    Bytes serialize() const;

    std::span<const std::string> startingWith(Big5Char character) const;
};

} // namespace kavel
