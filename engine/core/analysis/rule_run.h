// Running grammar rules on a word or phrase: the search for the neighbours that each rule asks for.
#pragma once

#include "engine/core/analysis/phrases.h"

namespace kavel::engine {

// The word or phrase that is judged, and the sentence around it.
struct RuleContext {
    Lattice& lattice;
    Stretch sentence;
    std::span<const std::uint8_t> environments;
    PhraseBuilder* phrases; // null in the passes that only score
    Stretch anchor;
    std::uint8_t semantic;
};

// Runs the sections in order and adds up their results, as far as the first veto. The neighbours that
// a section has found get their points at once.
RuleResult runCluster(const ExpandedCluster& cluster, const RuleContext& context);

} // namespace kavel::engine
