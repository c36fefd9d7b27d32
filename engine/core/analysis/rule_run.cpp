#include "engine/core/analysis/rule_run.h"

#include "engine/core/analysis/votes.h"

#include <algorithm>

namespace kavel::engine {
namespace {

// The scores of a cluster add up in 13 bits.
constexpr int scoreModulus = 1 << 13;
// A rule of many loose sets has more ways to try than there is time for. It fails after this many tests.
constexpr int maxTests = 2000;

// What a set that was skipped hands on to the next.
struct Slack {
    int gap = 0;
    bool detached = false;

    Slack plus(const patternSet& set) const { return {gap + set.gap, detached || set.detached}; }
};

// The lengths of the nodes that a set may match at one position. 0 asks for the edge of the sentence.
struct Lengths {
    int shortest = 0;
    int longest = 0;
    std::vector<int> tried{};

    bool has(int length) const {
        return length >= shortest && length <= longest && std::ranges::find(tried, length) == tried.end();
    }
};

struct Found {
    Votes::Match match = Votes::Match::none;
    int length = 0;

    explicit operator bool() const { return match != Votes::Match::none; }
};

enum class Side { left, right };

enum class Outcome {
    matched,
    vetoed,
    tryElsewhere, // a left set found nothing, but might from another stop
    failed,
};

Outcome withExclusion(Outcome rest, Found found) {
    return rest == Outcome::matched && found.match == Votes::Match::excluded ? Outcome::vetoed : rest;
}

bool maySkip(const patternSet& set) {
    return set.optional || set.alternatives.empty();
}

// One section on one anchor. Stop k is the unit at which part k starts; the anchor is part 0.
class SectionRun {
public:
    SectionRun(const ruleSection& section, const RuleContext& context)
        : section_(section), context_(context), lattice_(context.lattice), votes_(lattice_),
          leftCount_(static_cast<int>(section.left.size())),
          rightCount_(static_cast<int>(section.right.size())) {
        stop(0) = context.anchor.start;
        stop(1) = context.anchor.end;
    }

    RuleResult run();

private:
    static constexpr int maxSets = 15;

    int& stop(int number) { return stops_[maxSets + number]; }

    bool checkUserAncient() const;
    Outcome runLeft(int index, Slack carried);
    Outcome runRight(int index, Slack carried);
    Found matchPatternSet(const patternSet& set, int position, const Lengths& lengths, Side side);
    Found matchNodes(const patternSet& set, int position, const Lengths& lengths, Side side);
    Votes::Match matchBare(const patternSet& set, int position, bool atBoundary);
    void buildPhrase(const phraseDefinition& definition);

    const ruleSection& section_;
    const RuleContext& context_;
    Lattice& lattice_;
    Votes votes_;
    const int leftCount_;
    const int rightCount_;
    std::array<int, 2 * maxSets + 2> stops_{};
    int testsLeft_ = maxTests;
};

RuleResult SectionRun::run() {
    if (!section_.environments.empty() && !checkUserAncient())
        return {};
    const Outcome outcome = runLeft(0, {});
    if (testsLeft_ < 0)
        return {};
    if (outcome != Outcome::matched)
        return {.veto = outcome == Outcome::vetoed};

    const RuleResult result{.score = votes_.addScoreToPats() + section_.baseScore,
                            .contextFree = leftCount_ == 0 && rightCount_ == 0,
                            .leftContext = leftCount_ > 0};
    if (context_.phrases)
        std::for_each(section_.phrases.rbegin(), section_.phrases.rend(),
                      [&](const auto& each) { buildPhrase(each); });
    return result;
}

bool SectionRun::checkUserAncient() const {
    const environment& tree = lattice_.base().grammar().environments;
    const auto isInUse = [&](int wanted) {
        return std::ranges::any_of(context_.environments,
                                   [&](int chosen) { return tree.branchTo(wanted, chosen); });
    };
    return std::ranges::any_of(section_.environments, isInUse);
}

// Matches the left sets from `index` on, each at the farthest word first, and then the right ones.
Outcome SectionRun::runLeft(int index, Slack carried) {
    if (index == leftCount_)
        return runRight(0, {});
    const patternSet& set = section_.left[index];
    const Slack slack = carried.plus(set);
    const int edge = stop(-index);
    const int first = context_.sentence.start;

    // The word must end between these two. A word break takes up no room.
    const int latestEnd = slack.detached ? edge - 1 : edge;
    int earliestEnd = std::max(edge - windowOfGap(slack.gap), first);
    for (int unit = edge - 1; unit >= earliestEnd - 1 && earliestEnd > first; --unit)
        earliestEnd -= lattice_.isWordBreak(unit);

    for (int position = first; position <= latestEnd && testsLeft_ >= 0; ++position) {
        const std::size_t mark = votes_.mark();
        const Found found =
            matchPatternSet(set, position, {earliestEnd - position, latestEnd - position}, Side::left);
        if (!found)
            continue;
        stop(-index - 1) = position;
        if (const Outcome rest = runLeft(index + 1, {}); rest != Outcome::tryElsewhere)
            return withExclusion(rest, found);
        votes_.releaseVote(mark);
    }
    if (!maySkip(set))
        return Outcome::tryElsewhere;
    stop(-index - 1) = edge;
    return runLeft(index + 1, set.optional ? Slack{} : slack);
}

// Matches the right sets from `index` on, each at the nearest word first.
Outcome SectionRun::runRight(int index, Slack carried) {
    if (index == rightCount_)
        return Outcome::matched;
    const patternSet& set = section_.right[index];
    const Slack slack = carried.plus(set);
    const int edge = stop(index + 1);
    const int end = context_.sentence.end;

    int latestStart = std::min(edge + windowOfGap(slack.gap), end);
    for (int position = slack.detached ? edge + 1 : edge; position <= latestStart && testsLeft_ >= 0;
         ++position) {
        if (lattice_.isWordBreak(position)) {
            latestStart = std::min(latestStart + 1, end);
            continue;
        }
        const std::size_t mark = votes_.mark();
        Lengths lengths{position == end ? 0 : 1, end - position};
        while (const Found found = matchPatternSet(set, position, lengths, Side::right)) {
            stop(index + 2) = position + found.length;
            if (const Outcome rest = runRight(index + 1, {}); rest != Outcome::failed)
                return withExclusion(rest, found);
            lengths.tried.push_back(found.length);
            votes_.releaseVote(mark);
        }
    }
    if (!maySkip(set))
        return Outcome::failed;
    stop(index + 2) = edge;
    return runRight(index + 1, set.optional ? Slack{} : slack);
}

Found SectionRun::matchPatternSet(const patternSet& set, int position, const Lengths& lengths, Side side) {
    if (lengths.shortest > maxWordLength && lattice_.phrases(position).empty())
        return {};
    if (--testsLeft_ < 0)
        return {};

    Found found;
    if (lattice_.isCharacter(position))
        found = matchNodes(set, position, lengths, side);
    else if (lengths.has(1))
        found = {matchBare(set, position, false), 1};
    if (found || !lengths.has(0) ||
        (position != context_.sentence.start && position != context_.sentence.end))
        return found;

    // The edge of the sentence shows the punctuation that makes it, if there is any.
    const int edge = side == Side::left ? position - 1 : position;
    if (!lattice_.isCharacter(edge))
        return {matchBare(set, edge, true), 0};
    return {
        votes_.match(set, {.position = position, .word = &lattice_.words(edge).front(), .atBoundary = true}),
        0};
}

// Tries every node at the position. On the right the search goes on from where the nodes end, so there
// only those of one length count.
Found SectionRun::matchNodes(const patternSet& set, int position, const Lengths& lengths, Side side) {
    Found found;
    const auto tryNode = [&](spNodeUnion candidate) {
        if (found.match == Votes::Match::excluded || !lengths.has(candidate.length()))
            return;
        candidate.position = position;
        candidate.atBoundary = lattice_.isBreak(position);
        candidate.standsAlone = lattice_.unit(position).span == 1;
        const std::size_t mark = votes_.mark();
        const Found next{votes_.match(set, candidate), candidate.length()};
        if (side == Side::right && found && next.match == Votes::Match::found && next.length != found.length)
            votes_.releaseVote(mark);
        else if (next)
            found = next;
    };
    for (phraseInfo& phrase : lattice_.phrases(position))
        tryNode({.phrase = &phrase});
    for (vocaInfo& word : lattice_.words(position)) {
        if (word.wordClass != WordClass::suppressed)
            tryNode({.word = &word});
    }
    return found;
}

// A run, or the place beyond an end of the line, has only a class to show.
Votes::Match SectionRun::matchBare(const patternSet& set, int position, bool atBoundary) {
    const bool isInside = position >= 0 && position < lattice_.size();
    vocaInfo bare;
    bare.records.push_back({.semantic = isInside ? lattice_.unit(position).bareClass : std::uint8_t{0}});
    return votes_.match(set, {.position = position, .word = &bare, .atBoundary = atBoundary});
}

void SectionRun::buildPhrase(const phraseDefinition& definition) {
    const auto isPart = [&](int part) { return part >= -leftCount_ && part <= rightCount_; };
    if (!isPart(definition.firstPart) || !isPart(definition.lastPart) ||
        definition.firstPart > definition.lastPart)
        return;

    std::uint8_t semantic = definition.semantic;
    const int part = definition.classPart;
    if (definition.classSource == phraseDefinition::ClassSource::anchor)
        semantic = context_.semantic;
    else if (definition.classSource == phraseDefinition::ClassSource::part && isPart(part) &&
             stop(part) < stop(part + 1))
        semantic = votes_.getPosSemantic(stop(part));
    context_.phrases->newPhraseNode(definition, semantic,
                                    {&stop(definition.firstPart), &stop(definition.lastPart + 1) + 1});
}

} // namespace

RuleResult runCluster(const ExpandedCluster& cluster, const RuleContext& context) {
    RuleResult sum;
    for (const ruleSection* section : cluster) {
        const RuleResult result = SectionRun(*section, context).run();
        if (result.veto) {
            sum.veto = true;
            break;
        }
        sum.score = (sum.score + result.score) % scoreModulus;
        sum.contextFree |= result.contextFree;
        sum.leftContext |= result.leftContext;
    }
    return sum;
}

} // namespace kavel::engine
