#include "engine/core/analysis/votes.h"

#include <algorithm>
#include <tuple>

namespace kavel::engine {
namespace {

// Of a word of several characters that a rule has made up.
constexpr Weights madeUpWeights{8, 8};
// A character that a rule has made up weighs this much less than one that stands in for the dictionary.
constexpr int madeUpDiscount = 2;

SpelledWord partOf(const SpelledWord& word, std::size_t first, std::size_t count) {
    SpelledWord part;
    for (std::size_t i = first; i < first + count; ++i)
        part.append(word.codes[i], word.chars[i]);
    return part;
}

} // namespace

Votes::Match Votes::match(const patternSet& set, const spNodeUnion& candidate) {
    const std::size_t start = mark();
    for (const patternUnit& unit : set.exclusions) {
        test(unit, candidate);
        if (mark() > start) {
            releaseVote(start);
            return Match::excluded;
        }
    }
    for (const patternUnit& unit : set.alternatives) {
        test(unit, candidate);
        if (mark() == start)
            continue;
        const auto conflictsWithIt = [&](const Vote& earlier) { return conflicts(votes_.back(), earlier); };
        if (std::ranges::none_of(std::span(votes_).first(start), conflictsWithIt))
            return Match::found;
        releaseVote(start);
    }
    return Match::none;
}

void Votes::test(const patternUnit& unit, const spNodeUnion& candidate) {
    switch (unit.form) {
    case patternUnit::Form::characters:
        return testCharacters(unit, candidate);
    case patternUnit::Form::semantic:
        return testSemantic(unit, candidate);
    case patternUnit::Form::phrase:
        return testPhrase(unit, candidate);
    case patternUnit::Form::variable:
        return testVariable(unit, candidate);
    case patternUnit::Form::boundary:
        if (candidate.atBoundary)
            votes_.emplace_back();
    }
}

void Votes::testCharacters(const patternUnit& unit, const spNodeUnion& candidate) {
    vocaInfo* word = candidate.word;
    if (word && std::ranges::equal(unit.characters, std::span(word->word.chars).first(word->length())) &&
        word->confirmValid())
        votes_.push_back({Vote::Kind::node, unit.weight, candidate});
}

// A given name is often made of characters that have lost to an ordinary word, so those still count for one.
void Votes::testSemantic(const patternUnit& unit, const spNodeUnion& candidate) {
    const bool seeksName = lattice_.isUnder(unit.semantic, lattice_.special(SpecialClass::namePart));
    if (unit.admitsLength(candidate.length()) &&
        (candidate.node().valid || (seeksName && candidate.standsAlone)))
        voteForReadings(unit, candidate, seeksName);
}

void Votes::testPhrase(const patternUnit& unit, const spNodeUnion& candidate) {
    const phraseInfo* phrase = candidate.phrase;
    if (!phrase || !phrase->valid || candidate.atBoundary ||
        !lattice_.base().grammar().phrases.branchTo(unit.phraseNode, phrase->phraseNode))
        return;
    if (unit.semantic == 0)
        votes_.push_back({Vote::Kind::node, unit.weight, candidate});
    else
        voteForReadings(unit, candidate, false);
}

void Votes::testVariable(const patternUnit& unit, const spNodeUnion& candidate) {
    const vocaInfo* word = candidate.word;
    if (!word || !word->valid || candidate.atBoundary || word->length() != std::ssize(unit.letters))
        return;
    const auto fits = [&](const ruleInfo& record) {
        return record.valid && lattice_.isUnder(record.semantic, unit.semantic);
    };
    if (unit.semantic == 0 || std::ranges::any_of(word->records, fits))
        votes_.push_back({Vote::Kind::variable, unit.weight, candidate, 0, &unit});
}

void Votes::voteForReadings(const patternUnit& unit, const spNodeUnion& candidate, bool evenInvalid) {
    const std::vector<ruleInfo>& records = candidate.node().records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if ((records[i].valid || evenInvalid) && lattice_.isUnder(records[i].semantic, unit.semantic))
            votes_.push_back(candidate.length() == 0 ? Vote{}
                                                     : Vote{Vote::Kind::record, unit.weight, candidate, i});
    }
}

// Two variables cannot share a unit, and where they share letters they must be able to share characters.
bool Votes::conflicts(const Vote& variable, const Vote& earlier) const {
    if (!variable.variable || !earlier.variable)
        return false;
    if (variable.stretch().overlaps(earlier.stretch()))
        return true;

    const std::string& letters = variable.variable->letters;
    const std::string& earlierLetters = earlier.variable->letters;
    const SpelledWord& word = variable.candidate.word->word;
    if (const std::size_t at = letters.find(earlierLetters); at != std::string::npos)
        return !readAt(partOf(word, at, earlierLetters.size()), earlier.candidate.position);
    if (const std::size_t at = earlierLetters.find(letters); at != std::string::npos)
        return !readAt(word, earlier.candidate.position + static_cast<int>(at));
    return false;
}

// The word as a candidate at the position, if those units have its codes and are not fixed otherwise.
std::optional<vocaIndexInfo> Votes::readAt(const SpelledWord& word, int position) const {
    for (int i = 0; i < word.length; ++i) {
        const Big5Char fixed = lattice_.unit(position + i).fixed;
        if (fixed && fixed != word.chars[i])
            return std::nullopt;
    }
    return vocaIndexInfo::match(word, lattice_.codesFrom(position, word.length));
}

int Votes::addScoreToPats() {
    int result = 0;
    for (const Vote& vote : votes_) {
        if (vote.kind == Vote::Kind::node)
            vote.candidate.node().score.add(vote.weight);
        if (vote.kind == Vote::Kind::record)
            vote.reading().score.add(vote.weight);
        const bool counts = vote.kind == Vote::Kind::node ||
                            (vote.kind == Vote::Kind::variable && vote.weight == patternUnit::fullWeight);
        if (counts && vote.weight != 0)
            result = vote.weight;
    }
    scoreVariables();
    return result;
}

// The longest variable, or the one that the user has fixed, tells those inside it their characters.
void Votes::scoreVariables() {
    std::vector<const Vote*> variables;
    for (const Vote& vote : votes_) {
        if (vote.variable)
            variables.push_back(&vote);
    }
    std::ranges::stable_sort(variables, {}, [&](const Vote* vote) {
        return std::tuple(vote->variable->letters.size(), vote->variable->semantic,
                          lattice_.isFixedSection(vote->stretch()));
    });
    while (!variables.empty()) {
        const Vote& leader = *variables.back();
        variables.pop_back();
        const SpelledWord& word = leader.candidate.word->word;
        addScoreTo(leader, word);
        std::erase_if(variables, [&](const Vote* other) {
            const std::size_t at = leader.variable->letters.find(other->variable->letters);
            if (at != std::string::npos)
                addScoreTo(*other, partOf(word, at, other->variable->letters.size()));
            return at != std::string::npos;
        });
    }
}

// Scores the word at the variable's place, and makes it up when no vocabulary has it there.
void Votes::addScoreTo(const Vote& variable, const SpelledWord& word) {
    std::list<vocaInfo>& words = lattice_.words(variable.candidate.position);
    const auto found = std::ranges::find_if(
        words, [&](const vocaInfo& other) { return other.valid && other.word.chars == word.chars; });
    vocaInfo* const node = found != words.end() ? &*found : makeUp(variable, word);
    if (!node)
        return;

    const std::uint8_t semantic = variable.variable->semantic;
    const auto record = std::ranges::find_if(node->records, [&](const ruleInfo& other) {
        return semantic != 0 && lattice_.isUnder(other.semantic, semantic);
    });
    (record != node->records.end() ? record->score : node->score).add(variable.weight);
}

// The new word goes behind the one that the variable has matched.
vocaInfo* Votes::makeUp(const Vote& variable, const SpelledWord& word) {
    std::list<vocaInfo>& words = lattice_.words(variable.candidate.position);
    std::optional<vocaIndexInfo> madeUp = readAt(word, variable.candidate.position);
    // Only made-up words are without readings. One that has been ruled out is not made again.
    const auto wasMade = [&](const vocaInfo& other) { return other.records.empty() && other.word == word; };
    if (!madeUp || lattice_.isFixedSection(variable.stretch()) || std::ranges::any_of(words, wasMade))
        return nullptr;

    const auto characterWeight = static_cast<std::uint8_t>(lattice_.base().codes().radix() - madeUpDiscount);
    madeUp->wordClass = WordClass::learned;
    madeUp->weights = word.length > 1 ? madeUpWeights : Weights{characterWeight};
    const auto matched =
        std::ranges::find(words, variable.candidate.word, [](vocaInfo& other) { return &other; });
    return &*words.insert(std::next(matched), vocaInfo{{}, *madeUp});
}

std::uint8_t Votes::getPosSemantic(int position) const {
    std::optional<int> common;
    for (const Vote& vote : votes_) {
        if (vote.kind == Vote::Kind::record && vote.candidate.position == position) {
            const int semantic = vote.reading().semantic;
            common = lattice_.base().grammar().semantics.coparent(common.value_or(semantic), semantic);
        }
    }
    return static_cast<std::uint8_t>(common.value_or(0));
}

} // namespace kavel::engine
