// Settling the words of a clause, from the longest to the shortest.
#pragma once

#include "speech/analysis/lattice.h"

namespace kavel::speech {

// What a sense's score adds to the weights of its word where words compete, and a word's bonus.
constexpr int senseValue(int score, bool matchedLeft) {
    return 2 * score + matchedLeft;
}
constexpr int meritOf(int senseValue, int bonus) {
    return (senseValue + 2 * bonus) * 3 / 2;
}

// Writes the readings of the winning words into the lattice's records.
void analyseClause(Clause clause, Lattice& lattice);

} // namespace kavel::speech
