// The phrases of one sentence: building them as rules ask, and choosing those that stand.
#pragma once

#include "engine/core/analysis/lattice.h"
#include "engine/core/rules/cluster.h"

namespace kavel::engine {

class PhraseBuilder {
public:
    PhraseBuilder(Lattice& lattice, Stretch sentence) : lattice_(lattice), sentence_(sentence) {}

    // `stops` are the units at which the phrase's parts start, and the unit after the last part.
    void newPhraseNode(const phraseDefinition& definition, std::uint8_t semantic, std::span<const int> stops);
    // Phrases and readings made so far. Rules build on each other's phrases until this stops rising.
    int changes() const { return changes_; }

    // Chooses the best cover of phrases, level by level, and rules out the words that cross them.
    void concludePhrases() { concludePhraseUnits(sentence_, false, maxCompeting); }

private:
    // Rules that feed each other can build more phrases than there is time for.
    static constexpr int maxChanges = 1000;
    // On all the levels of nesting together.
    static constexpr std::size_t maxCompeting = 50;

    struct Placed {
        int start;
        const phraseInfo* phrase;

        Stretch stretch() const { return {start, start + phrase->length()}; }
        bool operator==(const Placed&) const = default;
    };

    void addReading(phraseInfo& phrase, std::uint8_t semantic);
    bool crossesMonopoly(Placed placed) const;
    void registerMonopolyPhrase(Placed placed);

    void concludePhraseUnits(Stretch level, bool nail, std::size_t capacity);
    std::vector<Placed> getPhraseClosure(Stretch level, int from, std::size_t capacity);
    static std::vector<Placed> searchBestCover(std::span<const Placed> closure);
    void nailPhraseAndSubphrases(Placed placed, int from, bool nail, std::size_t capacity);
    void nailPhrase(Placed placed, int from);

    Lattice& lattice_;
    Stretch sentence_;
    std::vector<Placed> monopolies_;
    int changes_ = 0;
};

} // namespace kavel::engine
