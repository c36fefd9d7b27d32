// A text as its readings, which is the first stage of every conversion.
#pragma once

#include "speech/analysis/analysis.h"
#include "speech/text/chunks.h"

namespace kavel::speech {

// A syllable, or a mark that is shown as it stands, or neither for what is not read.
struct ReadingItem {
    Pcode14 syllable{};
    std::string literal{};
};

using Reading = std::vector<ReadingItem>;

// For Braille every single byte is a literal, and each character of the text gives exactly one item.
Reading textToPhonetic(std::string_view text, ChunkUse use, const s2pAnalysis& analysis,
                       const fakeB5Tbl& variants);

// Each syllable in Zhuyin with a blank after it, and the literals.
std::string phoneticText(const Reading& reading);

// The items that show in it.
int shownItems(const Reading& reading);

} // namespace kavel::speech
