// The pinyin vowels with tone marks. Big5 lacks them, so they have internal codes, with trail bytes
// that Big5 leaves unused; the Unicode table (B5EUNI.TBL) gives their characters.
#pragma once

#include "support/text/big5.h"

#include <cstddef>
#include <string_view>

namespace kavel {

inline constexpr std::string_view plainVowels = "aeiou";
// Four tones of each plain vowel, then the ü of nü and the ü of nüe.
inline constexpr std::u16string_view markedVowels = u"āáǎàēéěèīíǐìōóǒòūúǔùüü";

// The code of markedVowels[index]: CB33 to CB3F, then CB80 on.
constexpr Big5Char markedVowelCode(std::size_t index) {
    constexpr std::size_t lowCodes = 13;
    return {0xCB, static_cast<std::uint8_t>(index < lowCodes ? 0x33 + index : 0x80 + index - lowCodes)};
}

inline constexpr Big5Char finalUmlaut = markedVowelCode(20);
inline constexpr Big5Char medialUmlaut = markedVowelCode(21);

constexpr bool isInternalCode(Big5Char code) {
    return code.lead >= 0xA1 && code.lead <= 0xCB &&
           ((code.trail >= 0x01 && code.trail <= 0x3F) || (code.trail >= 0x80 && code.trail <= 0x9F));
}

} // namespace kavel
