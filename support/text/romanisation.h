// A syllable in Latin letters, by each of the published systems.
#pragma once

#include "support/text/zhuyin.h"

#include <string>
#include <string_view>

namespace kavel {

enum class Romanisation {
    hanyu,     // zhi, xu, bao; ü is v after n and l: nv, lve
    tongyong,  // jhih, syu, bao, lyu
    mps2,      // jr, shiu, bau, tz
    wadeGiles, // chih, hsu, pao, tz'u; an accent follows its vowel: che^, lu_
};

// Without the tone. Any initial is spelled with any rhyme, whether Mandarin has the syllable or not.
std::string romanise(Pcode14 code, Romanisation system);

// The known syllable with exactly this spelling, in the first tone; else no code.
Pcode14 findRomanised(std::string_view spelling, Romanisation system);

} // namespace kavel
