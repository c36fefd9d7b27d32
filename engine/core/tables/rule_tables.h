// The grammar of an engine: CAMN.TAB, PHRASE.TAB, ENV.TAB and GNRULE.TAB. The rules stay packed here.
#pragma once

#include "support/formats/environment_table.h"
#include "support/formats/semantic_table.h"

namespace kavel::engine {

// The places in the list of special classes of CAMN.TAB.
enum class SpecialClass {
    learnInclude = 0,
    besideAnything = 1, // a character so common that a word beside it learns nothing of its context
    byDefault = 2,      // of a word without readings
    letter = 3,
    digit = 4,
    learnExclude = 6,
    nameStart = 7,
    namePart = 8,
};
inline constexpr std::size_t specialClassCount = 9;

struct phraseTree : ParentTree {
    static constexpr const char* fileName = "PHRASE.TAB";

    Stamp stamp = 0;

    static std::optional<phraseTree> parse(ByteView bytes);
    Bytes serialize() const;
};

// `count` packed sections, from `offset` in the rule text.
struct SectionList {
    std::uint16_t offset = 0;
    std::uint8_t count = 0;
};

// The reader has checked that every list starts inside the text. Whoever decodes sections checks
// that they end there.
struct RuleTable {
    static constexpr const char* fileName = "GNRULE.TAB";
    static constexpr int levelCount = 3;

    struct Head {
        Stamp semanticStamp = 0;
        Stamp phraseStamp = 0;
        Stamp environmentStamp = 0;
    };
    struct PhraseRule {
        std::uint8_t phraseClass = 0;
        std::uint8_t semantic = 0;
        SectionList sections;
    };

    Head madeFor;
    Stamp stamp = 0;
    std::vector<SectionList> references;
    std::vector<PhraseRule> phraseRules;                         // by phrase class, then semantic class
    std::vector<std::array<SectionList, levelCount>> classRules; // by semantic class, from 0
    Bytes text;

    static std::optional<Head> loadHead(ByteView bytes);
    static std::optional<RuleTable> parse(ByteView bytes, int classCount);
    Bytes serialize() const;

    // Puts `count` packed sections at the end of the text.
    SectionList append(ByteView sections, int count);

    // Each gives an empty list for what the table lacks.
    SectionList reference(int number) const;
    SectionList ofPhrase(int phraseClass, int semantic) const;
    SectionList ofClass(int semantic, int level) const;

    // From the list's first section to the end of the text.
    ByteView sectionsOf(SectionList list) const { return ByteView(text).subspan(list.offset); }
};

// As constructed it is the least grammar: the special classes, and no rule.
struct gnRuleManager {
    semnTable semantics = semnTable::flat(specialClassCount);
    phraseTree phrases;
    environment environments;
    RuleTable rules;

    std::uint8_t special(SpecialClass role) const {
        return semantics.specialClasses[static_cast<std::size_t>(role)];
    }
};

} // namespace kavel::engine
