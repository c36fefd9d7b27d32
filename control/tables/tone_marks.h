// Showing a reading: in Zhuyin or in either pinyin, with a tone digit or a tone mark.
#pragma once

#include "support/text/zhuyin.h"

#include <string>
#include <string_view>

namespace kavel {

// The two pinyins have the numbers that the setting MapID gives them.
enum class Spelling { zhuyin = 1, tongyong = 2, hanyu = 3 };

constexpr Spelling spellingOfMapId(int mapId) {
    const auto spelling = static_cast<Spelling>(mapId);
    return spelling == Spelling::tongyong || spelling == Spelling::hanyu ? spelling : Spelling::zhuyin;
}

enum class ToneStyle { digit, mark };

// One syllable in another spelling. Zhuyin comes out with a tone digit, and so does the neutral tone.
// A text that is no syllable stays as it is.
std::string convertSpelling(std::string_view text, Spelling from, Spelling to, ToneStyle style);

// The spelling with its main vowel as one of the codes of support/text/marked_vowels.h.
// With `umlaut`, the ü after n and l is shown as such.
std::string markToneVowel(Pcode14 syllable, std::string_view spelling, char digit, bool umlaut);

} // namespace kavel
