// Syllables in the romanisations and as key letters.
#pragma once

#include "speech/map_scheme.h"
#include "speech/text/phonetic_text.h"

namespace kavel::speech {

// One syllable in another spelling. One that is not known stays as it is.
std::string zhuyinToRomanization(std::string_view syllable, MapSource source, MapScheme target,
                                 bool withTone);

std::string mapCodeText(const Reading& reading, MapScheme scheme, bool withTone);

} // namespace kavel::speech
