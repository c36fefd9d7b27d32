// What there is to learn from a correction: the words of the present conversion around it, and the
// longer words that those could be joined into.
#pragma once

#include "engine/core/analysis/lattice.h"

namespace kavel::engine {

// For the `length` units from `position`; with length 0, the words that reach across that place.
std::vector<learnRecord> lessonsAround(const Lattice& lattice, int position, int length, int vote);

// For the two words beside the word break at `position`.
std::vector<learnRecord> lessonsBesideBreak(const Lattice& lattice, int position, int vote);

} // namespace kavel::engine
