// Everyday words that the sources read, or count, otherwise than Taiwan says and writes them.
#pragma once

#include "data/sources/lexicon.h"

namespace kavel::data {

// Gives each of these words its one reading, and a count where the word list knows it by another spelling.
void addTaiwanReadings(Lexicon& lexicon);

} // namespace kavel::data
