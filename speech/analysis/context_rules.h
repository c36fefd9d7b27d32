// Judging a sense of a word by the words around it.
#pragma once

#include "speech/analysis/lattice.h"

namespace kavel::speech {

struct RuleResult {
    int score = 0;
    bool matchedLeft = false;
    bool hardFailure = false; // an excluded neighbour is there
};

// A rule that holds also rewards the neighbours that it found, and may enter words into the lattice.
RuleResult evaluateRules(std::span<const SubRule> rules, const wordEntry& word, Clause clause,
                         Lattice& lattice);

} // namespace kavel::speech
