// Hanyu Pinyin as people type it.
#pragma once

#include "support/text/zhuyin.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// '1' to '5'.
constexpr char toneDigit(Tone tone) {
    return static_cast<char>('1' + static_cast<int>(tone));
}

// The tone that a key gives after a syllable: the blank, the digits, and d, f, j and s.
std::optional<Tone> toneOfKey(char key);

// Typed keys, taken apart. The first key is never a tone key.
struct TypedPinyin {
    std::string letters; // in lower case
    std::optional<Tone> tone;

    static TypedPinyin split(std::string_view keys);
};

// The syllable of a spelling in lower case, in the first tone; else no code. Beside the standard
// spellings it reads a lone initial, v or yu for ü, and common variants such as "jiou" and "hau".
Pcode14 parsePinyin(std::string_view letters);

// With a tone digit, except for the first tone: "nv3", "zhi".
std::string pcodeToPinyin(Pcode14 code);

// Always with a tone digit, as the pinyin key table has it: "nv3", "zhi1".
std::string pinyinKey(Pcode14 code);

} // namespace kavel
