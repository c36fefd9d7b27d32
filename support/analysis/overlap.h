// The choice among words that overlap, as both the engines and the speech analyser make it.
#pragma once

#include <cstddef>
#include <span>

namespace kavel {

// A word that competes for a stretch of text.
struct competingVoc {
    int start = 0;
    int length = 0;
    int leftScore = 0;  // what the word weighs as the left one of two
    int rightScore = 0; // and as the right one

    int end() const { return start + length; }
    int last() const { return end() - 1; }
};

// At most this many words compete at a time; the others wait for the next round.
inline constexpr std::size_t maxCompetingVocs = 40;

// The index of the winner. `words` is not empty and is in the order of the starts; the words of one
// start and length follow each other, and of equals the first wins.
std::size_t pickOverlapWinner(std::span<const competingVoc> words);

} // namespace kavel
