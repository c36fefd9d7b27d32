#include "engine/core/analysis/phrases.h"

#include <algorithm>

namespace kavel::engine {

void PhraseBuilder::newPhraseNode(const phraseDefinition& definition, std::uint8_t semantic,
                                  std::span<const int> stops) {
    const int start = stops.front();
    if (start == stops.back() || !sentence_.contains({start, stops.back()}) || changes_ >= maxChanges)
        return;
    std::vector<int> boundaries;
    for (const int stop : stops) {
        if (boundaries.empty() || boundaries.back() != stop - start)
            boundaries.push_back(stop - start);
    }

    std::list<phraseInfo>& phrases = lattice_.phrases(start);
    auto phrase = std::ranges::find_if(phrases, [&](const phraseInfo& other) {
        return other.phraseNode == definition.phraseNode && other.boundaries == boundaries;
    });
    if (phrase == phrases.end()) {
        phrase = phrases.emplace(phrases.begin());
        phrase->phraseNode = definition.phraseNode;
        phrase->boundaries = std::move(boundaries);
        ++changes_;
        if (definition.phraseNode == 0)
            nailPhrase({start, &*phrase}, sentence_.start);
        phrase->valid = definition.phraseNode != 0 && !crossesMonopoly({start, &*phrase});
    }
    if (!phrase->valid)
        return;

    phrase->strength = std::max(phrase->strength, definition.strength);
    if (semantic != 0)
        addReading(*phrase, semantic);
    if (definition.monopoly)
        registerMonopolyPhrase({start, &*phrase});
}

void PhraseBuilder::addReading(phraseInfo& phrase, std::uint8_t semantic) {
    const auto covers = [&](const ruleInfo& record) { return lattice_.isUnder(semantic, record.semantic); };
    if (std::ranges::none_of(phrase.records, covers)) {
        phrase.records.push_back({.semantic = semantic});
        ++changes_;
    }
}

bool PhraseBuilder::crossesMonopoly(Placed placed) const {
    for (const Placed& monopoly : monopolies_) {
        if (monopoly.phrase->hasPartAround(monopoly.start, placed.stretch()))
            return false;
        if (monopoly.stretch().overlaps(placed.stretch()) &&
            !placed.phrase->hasPartAround(placed.start, monopoly.stretch()))
            return true;
    }
    return false;
}

void PhraseBuilder::registerMonopolyPhrase(Placed placed) {
    nailPhrase(placed, sentence_.start);
    if (std::ranges::find(monopolies_, placed) == monopolies_.end())
        monopolies_.push_back(placed);
}

void PhraseBuilder::concludePhraseUnits(Stretch level, bool nail, std::size_t capacity) {
    for (int from = level.start;;) {
        const std::vector<Placed> cover = searchBestCover(getPhraseClosure(level, from, capacity));
        if (cover.empty())
            return;
        for (const Placed& placed : cover) {
            nailPhraseAndSubphrases(placed, from, nail, capacity - cover.size());
            from = placed.stretch().end;
        }
    }
}

// The first phrases after `from` and all that overlap them, less those that lie inside another.
std::vector<PhraseBuilder::Placed> PhraseBuilder::getPhraseClosure(Stretch level, int from,
                                                                   std::size_t capacity) {
    const auto liesInside = [](Placed inner, Placed outer) {
        return outer.stretch().contains(inner.stretch()) && outer.stretch() != inner.stretch();
    };
    std::vector<Placed> closure;
    int reach = from;
    for (int unit = from; unit < level.end && (closure.empty() || unit < reach); ++unit) {
        if (!lattice_.isCharacter(unit))
            continue;
        for (phraseInfo& phrase : lattice_.phrases(unit)) {
            if (closure.size() == capacity)
                return closure;
            const Placed placed{unit, &phrase};
            // A phrase of one part that fills the level is the one that we have just come down from.
            const bool isLevel = phrase.partCount() == 1 && placed.stretch() == level;
            if (!level.contains(placed.stretch()) || isLevel || !phrase.confirmValid() ||
                std::ranges::any_of(closure, [&](Placed other) { return liesInside(placed, other); }))
                continue;
            std::erase_if(closure, [&](Placed other) { return liesInside(other, placed); });
            closure.push_back(placed);
            reach = std::max(reach, placed.stretch().end);
        }
    }
    return closure;
}

// The row of phrases that do not overlap and have the highest sum of scores and lengths; of equal rows,
// the one that starts with the earlier phrases. Empty unless that sum is positive.
std::vector<PhraseBuilder::Placed> PhraseBuilder::searchBestCover(std::span<const Placed> closure) {
    struct Row {
        int total = 0;
        std::size_t first = 0; // its first phrase
        std::size_t rest = 0;  // where the row goes on
    };
    if (closure.empty())
        return {};

    // For each entry, the best row among that entry and the later ones.
    const std::size_t count = closure.size();
    std::vector<Row> best(count + 1);
    for (std::size_t i = count; i-- > 0;) {
        std::size_t rest = i + 1;
        while (rest < count && closure[rest].start < closure[i].stretch().end)
            ++rest;
        const phraseInfo& phrase = *closure[i].phrase;
        const Row taken{phrase.execScore() + phrase.length() + best[rest].total, i, rest};
        best[i] = i + 1 == count || taken.total >= best[i + 1].total ? taken : best[i + 1];
    }

    std::vector<Placed> cover;
    for (std::size_t i = 0; i < count && best[0].total > 0; i = best[i].rest)
        cover.push_back(closure[best[i].first]);
    return cover;
}

void PhraseBuilder::nailPhraseAndSubphrases(Placed placed, int from, bool nail, std::size_t capacity) {
    const phraseInfo& phrase = *placed.phrase;
    nail |= phrase.strength != 0 || phrase.score.points != 0;
    if (nail)
        nailPhrase(placed, from);
    for (int i = 0; i < phrase.partCount(); ++i)
        concludePhraseUnits(phrase.part(placed.start, i), nail, capacity);
}

// What overlaps the phrase must lie inside one of its parts, or have the whole phrase inside a part of its
// own.
void PhraseBuilder::nailPhrase(Placed placed, int from) {
    const Stretch nailed = placed.stretch();
    const auto crosses = [&](Stretch other) {
        return other.overlaps(nailed) && !placed.phrase->hasPartAround(placed.start, other);
    };
    for (int unit = from; unit < nailed.end; ++unit) {
        for (vocaInfo& word : lattice_.words(unit)) {
            if (crosses({unit, unit + word.length()}))
                word.valid = false;
        }
        for (phraseInfo& other : lattice_.phrases(unit)) {
            if (&other != placed.phrase && crosses({unit, unit + other.length()}) &&
                !other.hasPartAround(unit, nailed))
                other.valid = false;
        }
    }
}

} // namespace kavel::engine
