// The syllables of Mandarin, and the tones that each takes.
#pragma once

#include "support/text/zhuyin.h"

#include <vector>

namespace kavel {

// Each in the first tone, in Zhuyin order from ㄅㄚ to ㄩㄥ.
const std::vector<Pcode14>& allSyllables();

// Whatever its tone.
bool isKnownSyllable(Pcode14 code);

// Whether the syllable occurs in the code's tone.
bool takesTone(Pcode14 code);

} // namespace kavel
