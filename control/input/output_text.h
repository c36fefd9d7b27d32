// From the Big5 text that the user typed to the units of the text records, by the output code.
#pragma once

#include "control/input/kinds.h"
#include "control/tables/tone_marks.h"
#include "support/protocol/text_record.h"

#include <optional>

namespace kavel {

struct OutputSources {
    Big5Lookup toUtf16;
    Big5Lookup toSimplifiedUtf16;
    // The reading of each character of a run of ideographs, in Zhuyin; empty where there is none.
    std::function<std::vector<std::string>(std::string_view run)> readings;
    ToneStyle toneStyle = ToneStyle::mark;
    // Braille has cells for few symbols. The others are kept only for those who can read them.
    bool keepsSymbolsInBraille = true;
};

// The two characters that the tables would read wrongly.
std::optional<std::string_view> readingOverride(Big5Char character);

// The text with each run of ideographs spelled out, or annotated, as the code asks. It is still Big5,
// but for the internal codes of the vowels with tone marks.
std::string prepareCommitText(std::string_view text, OutputCode code, const OutputSources& sources);

std::string convertForOutput(std::string_view text, OutputCode code, const OutputSources& sources);

} // namespace kavel
