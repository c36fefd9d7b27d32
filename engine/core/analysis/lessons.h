// What there is to learn from a correction: the words of the present conversion around it, and the
// longer words that those could be joined into.
#pragma once

#include "engine/core/analysis/lattice.h"

namespace kavel::engine {

// For the `length` units from `position`; with length 0, the words that reach across that place.
// `cutWords` are the words that a correction took only part of. The user rejected each of them there:
// a record that holds one whole counts at once, and one that cuts into one waits for a second vote.
std::vector<learnRecord> lessonsAround(const Lattice& lattice, int position, int length, int vote,
                                       std::span<const Stretch> cutWords = {});

// A learned word as the line shows it: the character units that it covers, and its record.
struct ShownLesson {
    std::vector<int> units;
    learnRecord record;
};

// The learned words that reach past the `length` units from `position` and write, with their neighbours
// there, what the line shows, also across word breaks. They were learned from what a correction of
// those units replaces.
std::vector<ShownLesson> learnedAroundReplaced(const Lattice& lattice, int position, int length);

// The record of the character units as the line shows them now; none when one is no character.
std::optional<learnRecord> lessonOfUnits(const Lattice& lattice, std::span<const int> units, int vote);

// For the two words beside the word break at `position`.
std::vector<learnRecord> lessonsBesideBreak(const Lattice& lattice, int position, int vote);

} // namespace kavel::engine
