// Cangjie codes: one to five letters for a character, each letter standing for a radical.
#pragma once

#include "support/text/big5.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// One code in 32 bits: first letter and last above, up to three inner letters below. Codes compare
// by the first two and then by the inner letters, which is the order of the code table.
struct CJ25 {
    static constexpr int letterValues = 27; // none, then A to Z
    static constexpr int maxLetters = 5;
    static constexpr std::uint16_t middleMask = 0x7FFF;

    std::int16_t headTail = -1; // first letter (A is 0) x 27 + last letter (A is 1; 0 for a lone letter)
    std::uint16_t middle = 0;   // 5 bits a letter (A is 1), the second letter lowest

    static constexpr CJ25 fromPacked(std::uint32_t value) {
        return {static_cast<std::int16_t>(value >> 16), static_cast<std::uint16_t>(value & middleMask)};
    }
    constexpr std::uint32_t packed() const { return static_cast<std::uint32_t>(headTail) << 16 | middle; }

    constexpr bool isCj25() const { return headTail >= 0; }
    // Punctuation and symbols are filed under the codes of several letters that begin with X, and
    // under Y and YA, which follow them.
    static constexpr std::int16_t firstSymbolHeadTail = ('X' - 'A') * letterValues + 1;
    static constexpr std::int16_t lastSymbolHeadTail = ('Y' - 'A') * letterValues + 1;
    constexpr bool isSymbolCcode() const {
        return headTail >= firstSymbolHeadTail && headTail <= lastSymbolHeadTail;
    }

    constexpr auto operator<=>(const CJ25&) const = default;
};

// Packs the letters, of either case, up to the first blank or tab. Anything but one to five letters
// gives an invalid code.
CJ25 str2cj25(std::string_view keys);

// The code's keys in lower case; a lone letter is followed by a blank. Empty for an invalid code.
std::string cj25decode(CJ25 code);

// The first letter in upper case; 0 for an invalid code.
char cj2hcode(CJ25 code);

// The radicals of the keys a to y, with two blanks for a blank. Nothing when there is any other key.
std::optional<std::string> key2cj(std::string_view keys);
// The radicals of one code.
std::optional<std::string> cj2str(CJ25 code);

// The code of a punctuation key: X Z, a letter of its own, Z X. Invalid for any other key.
CJ25 symbolKeyCode(char key);

// The keyboard map of the shape-code engine. A blank after at least one key ends a code.
constexpr bool gotFreq(std::string_view keys, std::size_t position) {
    return position != 0 && position < keys.size() && keys[position] == ' ';
}
// As key2cj, but nothing for keys that begin with a blank.
std::optional<std::string> key2str(std::string_view keys);

// For each key, the radical of an upper-case letter, the full-width form of a wildcard, or two blanks.
std::string keysToCodes(std::string_view keys);
// The reverse; any other character gives a blank.
std::string radicalsToKeys(std::string_view radicals);

} // namespace kavel
