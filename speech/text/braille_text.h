// A whole text in Mandarin Braille.
#pragma once

#include "speech/analysis/analysis.h"

namespace kavel::speech {

struct BrailleText {
    std::string cells;
    // One for each item, in order: the digit of its cells for a syllable or a mark, else a BrailleMark.
    std::string marks;
};

enum class BrailleMark : char {
    sourceBlank = '0',
    singleByte = '1',
    character = '2', // until its cells are counted
    insertedBlank = '8',
    numberSign = '9',
    ellipsisPart = 'A', // the second of two, or one alone, which is left out
    unknown = 'B',
};

BrailleText textToBraille(std::string_view text, const s2pAnalysis& analysis);

} // namespace kavel::speech
