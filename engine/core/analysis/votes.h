// What one run of a rule has found among the neighbours, kept until it is known whether the whole
// rule matches.
#pragma once

#include "engine/core/analysis/lattice.h"

namespace kavel::engine {

// A word or a phrase, as a pattern set is tried on it.
struct spNodeUnion {
    int position = 0;
    vocaInfo* word = nullptr;
    phraseInfo* phrase = nullptr;
    bool atBoundary = false;  // it ends or starts a sentence
    bool standsAlone = false; // no longer word has been chosen at its unit

    spNode& node() const { return word ? static_cast<spNode&>(*word) : *phrase; }
    int length() const { return word ? word->length() : phrase->length(); }
};

class Votes {
public:
    enum class Match { none, found, excluded };

    explicit Votes(Lattice& lattice) : lattice_(lattice) {}

    // Collects the votes of the first alternative that holds. A word of length 0 stands for a run or
    // for the edge of the line: it is tested, and its votes are cast for nobody.
    Match match(const patternSet& set, const spNodeUnion& candidate);

    // To take back what a search has collected since, when it has to try another way.
    std::size_t mark() const { return votes_.size(); }
    void releaseVote(std::size_t mark) { votes_.resize(mark); }

    // Gives the neighbours their points, and returns those of the judged word.
    int addScoreToPats();
    // What the readings that were voted for at the position have in common; 0 when there are none.
    std::uint8_t getPosSemantic(int position) const;

private:
    struct Vote {
        enum class Kind { empty, node, record, variable };

        Kind kind = Kind::empty;
        int weight = 0;
        spNodeUnion candidate{};
        std::size_t record = 0;
        const patternUnit* variable = nullptr;

        Stretch stretch() const { return {candidate.position, candidate.position + candidate.length()}; }
        ruleInfo& reading() const { return candidate.node().records[record]; }
    };

    // Each of these appends the unit's votes, if it holds.
    void test(const patternUnit& unit, const spNodeUnion& candidate);
    void testCharacters(const patternUnit& unit, const spNodeUnion& candidate);
    void testSemantic(const patternUnit& unit, const spNodeUnion& candidate);
    void testPhrase(const patternUnit& unit, const spNodeUnion& candidate);
    void testVariable(const patternUnit& unit, const spNodeUnion& candidate);
    void voteForReadings(const patternUnit& unit, const spNodeUnion& candidate, bool evenInvalid);

    bool conflicts(const Vote& variable, const Vote& earlier) const;
    std::optional<vocaIndexInfo> readAt(const SpelledWord& word, int position) const;
    void scoreVariables();
    void addScoreTo(const Vote& variable, const SpelledWord& word);
    vocaInfo* makeUp(const Vote& variable, const SpelledWord& word);

    Lattice& lattice_;
    std::vector<Vote> votes_;
};

} // namespace kavel::engine
