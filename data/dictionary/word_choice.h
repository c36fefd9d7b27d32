// Which words go into a main dictionary, and with what weights.
#pragma once

#include "engine/core/tables/data_base.h"

namespace kavel::data {

// One way to type a word. Its codes are whatever is typed for each character: syllables or shape codes.
struct TypedWord {
    engine::SpelledWord word;
    double count = 0;
};

// The analysis does not search for the likeliest sentence. Any word displaces single characters, and
// two words that overlap are compared by one weight each. So a word is taken only where it is the
// likeliest reading of its own keys, and its weights are made so that the comparison comes out as the
// search would have it.
//
// `typed` has the single characters too. The result has the longer words, by falling count.
std::vector<engine::MainWord> chooseWords(std::vector<TypedWord> typed);

// How often a character stands where no word covers it: alone, or in a word that the dictionary lacks.
double countOutsideWords(double alone, double insideWords);

// Whether a character that the user has picked is to replace the default of its keys the next time that
// it stands alone. The counts are those outside words. The default itself is never learned in this way:
// two corrections would suppress it, however often it was right between them.
bool isLearnedAlone(double count, double countOfDefault);

// Adds the reading that has the engine learn such a character to the rule area.
engine::Readings addLearnAloneReading(engine::TableSource& source);

// Whether a character is so common on its own that standing beside it says little of what a word
// means: one word in a hundred of running text is that character, so that any word has it for a
// neighbour now and then. `count` is its count as a word of its own, under one reading.
bool goesBesideAnything(double count, double countOfAllWords);

// Adds the reading that marks such a character to the rule area.
engine::Readings addBesideAnythingReading(engine::TableSource& source);

// For the build log.
std::string summaryOf(std::span<const engine::MainWord> words);

} // namespace kavel::data
