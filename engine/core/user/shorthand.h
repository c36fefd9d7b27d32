// Shorthand: short keys that stand for longer phrases.
#pragma once

#include "engine/include/records.h"
#include "support/text/big5.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavel::engine {

enum class KeyKind : std::uint8_t {
    userWord, // made of the first keys of a user's word of three characters or more
    zhuyin,   // kept as symbol numbers from 1 to 42, and typed with the keys of the current layout
    ascii,
};

// From 1 for ㄅ to 42 for the fourth tone, as in a key order; 0 for any other character.
int zhuyinSymbolNumber(Big5Char character);
// A blank for a symbol that the layout has no key for.
char layoutKeyOf(int symbolNumber, std::string_view layoutKeys);

struct Shorthand {
    std::string key;
    std::string phrase;
    KeyKind kind = KeyKind::ascii;

    auto operator<=>(const Shorthand&) const = default;
};

// Entries by their keys as typed, without regard to case; then by kind; then as they were given.
class ShorthandIndex {
public:
    explicit ShorthandIndex(std::vector<Shorthand> entries);

    // Null beyond the index.
    const Shorthand* getIndexedPhrase(long position) const;
    // The entries whose keys match, in at most `maxRuns` runs. "?" matches one character, "*" the rest.
    std::vector<contPhrZone> key2phrases(std::string_view pattern, std::size_t maxRuns) const;

private:
    struct Entry {
        std::string searchKey;
        Shorthand shorthand;
    };

    std::vector<Entry> entries_;
};

} // namespace kavel::engine
