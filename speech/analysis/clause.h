// Settling the words of a clause, from the longest to the shortest.
#pragma once

#include "speech/analysis/lattice.h"

namespace kavel::speech {

// Writes the readings of the winning words into the lattice's records.
void analyseClause(Clause clause, Lattice& lattice);

} // namespace kavel::speech
