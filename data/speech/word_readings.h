// How the speech tables read the characters and the words of the lexicon.
#pragma once

#include "data/sources/lexicon.h"

namespace kavel::data {

// A word and its likeliest reading, with 一 and 不 in their own tones: the analyser changes them.
struct ReadWord {
    const Word* word;
    std::vector<Pcode14> codes;
};

// What the character reads where no word covers it. It has a reading.
Pcode14 mainReadingOf(const Character& character);

// Every word of the lexicon that has a reading, in the lexicon's order.
std::vector<ReadWord> readWords(const Lexicon& lexicon);

} // namespace kavel::data
