// Grammar rules and their packed form: sections, the clusters they come in, and the readings of a
// dictionary word that carry the clusters. Anything that is cut short fails the reader.
#pragma once

#include "support/analysis/pattern.h"

#include <optional>

namespace kavel {

// A phrase that a matching section builds. The word that is judged is part 0; the neighbours that the
// left sets found are parts -1, -2..., those of the right sets 1, 2...
struct phraseDefinition {
    // Where the phrase's semantic class comes from.
    enum class ClassSource : std::uint8_t { given, anchor, part };

    std::uint8_t phraseNode = 0; // 0 builds nothing, and only rules out the words that cross its parts
    int firstPart = 0;           // -16 to 15
    int lastPart = 0;
    int strength = 0;      // 0 to 7
    bool monopoly = false; // no later phrase may cross it
    ClassSource classSource = ClassSource::given;
    std::uint8_t semantic = 0; // if given
    int classPart = 0;         // if from a part

    bool operator==(const phraseDefinition&) const = default;
};

// One rule, or a reference to a shared list of rules.
struct ruleSection {
    std::optional<int> reference{}; // 0 to 255; nothing else counts when it is set

    int baseScore = 0;                        // 0 to 7
    std::vector<std::uint8_t> environments{}; // at most 7; if any, one of them must be in use
    std::vector<patternSet> left{};           // at most 15 a side, the nearest first
    std::vector<patternSet> right{};
    std::vector<phraseDefinition> phrases{};

    static ruleSection read(ByteReader& in);
    void write(ByteWriter& out) const;

    bool operator==(const ruleSection&) const = default;
};

struct ruleCluster {
    static constexpr std::size_t maxSections = 63;

    std::vector<ruleSection> sections{};

    // Every form is read; the shortest is written.
    static ruleCluster read(ByteReader& in);
    void write(ByteWriter& out) const;

    bool operator==(const ruleCluster&) const = default;
};

// One reading of a dictionary word. The second cluster runs earlier than the first, for the words that
// have such a pass.
struct candidateInfo {
    std::uint8_t semantic = 0;
    bool needsRule = false; // the reading stands only where a rule speaks for it
    std::optional<ruleCluster> first{};
    std::optional<ruleCluster> second{};

    static candidateInfo read(ByteReader& in);
    void write(ByteWriter& out) const;

    bool operator==(const candidateInfo&) const = default;
};

} // namespace kavel
