// Cutting a text into the chunks that are analysed one at a time.
#pragma once

#include "support/formats/big5_tables.h"

namespace kavel::speech {

// Without the marks at its two ends, with commas for blanks and points for control bytes.
std::string skipLeadingPunct(std::string_view text);

enum class ChunkUse {
    speech,
    reading, // shorter chunks, which end at every mark that a reading keeps
    braille, // as for a reading, but blanks stay
};

// A line end becomes 。 and a user-defined character one that sounds like it.
std::vector<std::string> splitIntoChunks(std::string_view text, ChunkUse use, const fakeB5Tbl& variants);

// Whether a reading shows this mark between its syllables.
bool isKeptMark(Big5Char character);

} // namespace kavel::speech
