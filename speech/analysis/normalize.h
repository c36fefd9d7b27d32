// Rewriting a chunk so that it holds only Big5 characters and the digits that are read one by one.
#pragma once

#include "speech/analysis/phonetic_record.h"

namespace kavel::speech {

struct NumberStyle {
    bool asNumbers = false; // how digits are read until the text itself gives a hint
    bool liang = false;     // 兩百 for 二百
};

// What a tag asks for the syllable before it: 行/CP=ㄏㄤˊ/ a reading, 自/CT=xbell/ a custom sound.
struct readingOverride {
    std::size_t offset; // of the tag's place in the normalised text
    Pcode14 code;
    std::string soundKey;
};

struct NormalizedText {
    std::string text;
    std::vector<readingOverride> overrides;
};

// A chunk of which nothing would be left, or which would grow too long, stays as it was typed.
NormalizedText normalizeText(std::string_view text, NumberStyle style);

void applyOverrides(std::span<const readingOverride> overrides, RecordSpan records);

} // namespace kavel::speech
