// Everyday words that the sources read, or count, otherwise than Taiwan says and writes them.
#pragma once

#include "data/sources/lexicon.h"

namespace kavel::data {

// Gives each of these words its one reading, and a count where the word list knows it by another spelling.
void addTaiwanReadings(Lexicon& lexicon);

// Where the word list reads a character otherwise than the counts of mainland text do, it reads it as
// Taiwan does: the character's own reading and its share of running text become Taiwan's.
void preferTaiwanReadings(Lexicon& lexicon);

} // namespace kavel::data
