// Which learned words make room when the list is full.
#pragma once

#include "engine/core/tables/word.h"

#include <cstddef>
#include <span>
#include <vector>

namespace kavel::engine {

struct RoomEntry {
    SpelledWord word;
    int vote = 0;
    bool live = false; // the tables can read it, so that it may hold another
    bool dead = false; // it is going already
};

// The entries, the oldest first, that make room for `excess` more, in the order in which they go.
// Those already dead make room first. Then old, short and weakly voted ones go, one at a time, and a
// word that another live word still holds, in another context of the same correction or inside a
// longer one, weighs a vote less: where its neighbours come again, so does what they share.
std::vector<std::size_t> makeRoom(std::span<const RoomEntry> entries, std::size_t excess);

// How many ways `other` holds what `entry` teaches: as a shorter word within it, or as a word that
// shares two or more characters with it at their ends.
int timesHeld(const RoomEntry& entry, const RoomEntry& other);

} // namespace kavel::engine
