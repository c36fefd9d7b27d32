// Finding the rules that apply to a reading or a phrase. They stay packed in the tables until they are
// first asked for; what is damaged there counts as no rule.
#pragma once

#include "engine/core/rules/cluster.h"
#include "engine/core/tables/data_base.h"

#include <map>

namespace kavel::engine {

// The sections to run, with every reference resolved; at most ruleCluster::maxSections.
using ExpandedCluster = std::vector<const ruleSection*>;

enum class RulePass {
    score,
    generate, // only the sections that build phrases
};

// Which of the three rule lists of a semantic class applies.
enum class RuleLevel {
    early,     // to a single character while longer words still compete, after its second cluster
    character, // to a single character once they have been chosen
    word,      // to longer words and to phrases
};

// Whatever it hands out is good for as long as it lives.
class RuleBook {
public:
    explicit RuleBook(const dataBase& tables) : tables_(tables) {}

    std::span<const candidateInfo> getCamnInfo(Readings readings);

    // The reading's own cluster, if it has one, and then the rules of its class and of those above it.
    ExpandedCluster getApplyRule(const candidateInfo* reading, int semantic, RuleLevel level, RulePass pass);
    // The rules of every pair of the phrase's node and class or ancestors of theirs, and then the class's.
    ExpandedCluster expandFromPhrase(int phraseNode, int semantic, RulePass pass);

private:
    // References may go round in a circle, or fan out without end.
    static constexpr int maxDepth = 16;
    static constexpr int maxReferences = 1024;

    struct Expansion {
        RulePass pass;
        ExpandedCluster sections{};
        int referencesLeft = maxReferences;
    };
    using Place = std::pair<std::uint32_t, int>; // an offset and a count

    std::span<const ruleSection> sectionsOf(SectionList list);
    void expand(std::span<const ruleSection> sections, Expansion& out, int depth = 0);
    void expandFromSemn(int semantic, RuleLevel level, Expansion& out);

    const dataBase& tables_;
    std::map<Place, std::vector<candidateInfo>> readings_;
    std::map<Place, std::vector<ruleSection>> lists_;
};

} // namespace kavel::engine
