// The search of a sub-rule: outward from the judged word, first to the left and then to the right,
// stepping back when a later condition finds no place.
#include "speech/analysis/context_rules.h"

#include "speech/analysis/rule_actions.h"

#include <algorithm>
#include <bitset>

namespace kavel::speech {
namespace {

constexpr int widestWindow = 15;
constexpr std::uint8_t noClass = 255;

enum class Side { left, right };

enum class Search {
    found,
    leftFailed,
    rightFailed, // which no other place on the left can mend
    excluded,    // all was found, but one of the places holds an excluded word
};

// The word lengths that a place admits. Length 0 stands for the edge of the clause.
using Lengths = std::bitset<maxWordLength + 1>;

Lengths lengthsBetween(int shortest, int longest) {
    Lengths lengths;
    for (int length = shortest; length <= std::min(longest, maxWordLength); ++length)
        lengths.set(length);
    return lengths;
}

// How far a condition may look. A condition without tests hands its own on to the next.
struct Reach {
    int distance = 0;
    bool detached = false;

    Reach with(const patternSet& condition) const {
        return {distance + condition.gap, detached || condition.detached};
    }
    int window() const { return std::min(widestWindow, windowOfGap(distance)); }
};

// A word as the tests see it.
struct Subject {
    wordEntry& word; // of length 0 where it only stands in for a token or the edge
    Side side;
    bool isEdge;
    bool standsAlone; // no longer word is settled at its token
};

struct Match {
    bool holds = false;
    bool isExcluded = false;
    int length = 0;
};

using Conditions = std::span<const patternSet>;

class SubRuleSearch {
public:
    SubRuleSearch(const SubRule& rule, const wordEntry& word, Clause clause, Lattice& lattice)
        : rule_(rule), word_(word), clause_(clause), lattice_(lattice), actions_(lattice) {}

    Search run() { return searchLeft(rule_.left, word_.start, {}); }
    int applyActions() { return actions_.apply(); }

private:
    Search searchLeft(Conditions conditions, int origin, Reach handedOn);
    Search searchRight(Conditions conditions, int origin, Reach handedOn);
    Search searchRightAt(Conditions conditions, int token);

    Match match(const patternSet& condition, int token, Lengths lengths, Side side);
    Match matchWords(const patternSet& condition, const s2pToken& token, Lengths lengths, Side side);
    Match matchEdge(const patternSet& condition, int token, Side side);
    Match testCondition(const patternSet& condition, const Subject& subject, int length);

    std::vector<RuleAction> test(const patternUnit& unit, const Subject& subject) const;
    bool hasCharacters(const patternUnit& unit, const Subject& subject) const;
    std::vector<RuleAction> testClass(const patternUnit& unit, const Subject& subject) const;
    bool takesMarks(const patternUnit& unit, const Subject& subject) const;

    const SubRule& rule_;
    const wordEntry& word_;
    Clause clause_;
    Lattice& lattice_;
    RuleActions actions_;
};

Search SubRuleSearch::searchLeft(Conditions conditions, int origin, Reach handedOn) {
    if (conditions.empty())
        return searchRight(rule_.right, word_.start + word_.length, {});
    const patternSet& condition = conditions.front();
    const Reach reach = handedOn.with(condition);
    const int nearest = origin - reach.detached;
    int edge = origin - reach.window();

    // A word may start beyond the window's edge as long as it reaches into the window.
    for (int token = nearest; token >= std::max(clause_.start, edge - maxWordLength); --token) {
        if (lattice_.tokens[token].covered == 0) {
            --edge;
            continue;
        }
        const int shortest = token < edge ? edge - token : token == clause_.start ? 0 : 1;
        const std::size_t actionsBefore = actions_.count();
        const Match found = match(condition, token, lengthsBetween(shortest, nearest - token), Side::left);
        if (!found.holds)
            continue;
        const Search rest = searchLeft(conditions.subspan(1), token, {});
        if (rest != Search::leftFailed)
            return rest == Search::found && found.isExcluded ? Search::excluded : rest;
        actions_.withdrawTo(actionsBefore);
    }

    const bool isSpacer = condition.alternatives.empty();
    if (!isSpacer && !condition.optional)
        return Search::leftFailed;
    return searchLeft(conditions.subspan(1), origin, isSpacer ? reach : Reach{});
}

Search SubRuleSearch::searchRight(Conditions conditions, int origin, Reach handedOn) {
    if (conditions.empty())
        return Search::found;
    const patternSet& condition = conditions.front();
    const Reach reach = handedOn.with(condition);
    int edge = origin + reach.window();

    for (int token = origin + reach.detached; token <= std::min(clause_.closing, edge); ++token) {
        if (lattice_.tokens[token].covered == 0 && token != clause_.closing)
            ++edge;
        else if (const Search result = searchRightAt(conditions, token); result != Search::rightFailed)
            return result;
    }

    const bool isSpacer = condition.alternatives.empty();
    if (!isSpacer && !condition.optional)
        return Search::rightFailed;
    return searchRight(conditions.subspan(1), origin, isSpacer ? reach : Reach{});
}

// Each length of word at the token gives the next condition another origin.
Search SubRuleSearch::searchRightAt(Conditions conditions, int token) {
    Lengths untried = lengthsBetween(token == clause_.closing ? 0 : 1, clause_.closing - token);
    const std::size_t actionsBefore = actions_.count();
    for (bool isExcluded = false;;) {
        const Match found = match(conditions.front(), token, untried, Side::right);
        if (!found.holds)
            return Search::rightFailed;
        isExcluded = isExcluded || found.isExcluded;
        const Search rest = searchRight(conditions.subspan(1), token + found.length, {});
        if (rest != Search::rightFailed)
            return isExcluded ? Search::excluded : rest;
        untried.reset(found.length);
        actions_.withdrawTo(actionsBefore);
    }
}

Match SubRuleSearch::match(const patternSet& condition, int token, Lengths lengths, Side side) {
    const s2pToken& place = lattice_.tokens[token];
    Match found;
    if (place.isCharacter()) {
        found = matchWords(condition, place, lengths, side);
    } else if (lengths[1]) {
        wordEntry standIn;
        if (place.semanticClass != noClass)
            standIn.senses.push_back({place.semanticClass});
        found = testCondition(condition, {standIn, side, false, false}, 1);
    }
    return !found.holds && lengths[0] ? matchEdge(condition, token, side) : found;
}

Match SubRuleSearch::matchWords(const patternSet& condition, const s2pToken& token, Lengths lengths,
                                Side side) {
    Match best;
    for (wordEntry* word : token.words) {
        if (!lengths[word->length])
            continue;
        const std::size_t actionsBefore = actions_.count();
        const Match found =
            testCondition(condition, {*word, side, token.closesClause(), token.covered == 1}, word->length);
        if (found.isExcluded)
            return found;
        if (side == Side::right && best.holds && best.length != word->length)
            actions_.withdrawTo(actionsBefore);
        else if (found.holds)
            best = found;
    }
    return best;
}

// The edge is tested as the mark that makes it, so that a rule can ask for a question mark.
Match SubRuleSearch::matchEdge(const patternSet& condition, int token, Side side) {
    const int mark = side == Side::right ? token : token - 1;
    wordEntry nothing;
    const bool hasWord =
        mark >= 0 && lattice_.tokens[token].isCharacter() && !lattice_.tokens[mark].words.empty();
    return testCondition(condition,
                         {hasWord ? *lattice_.tokens[mark].words.front() : nothing, side, true, false}, 0);
}

Match SubRuleSearch::testCondition(const patternSet& condition, const Subject& subject, int length) {
    for (const patternUnit& unit : condition.exclusions) {
        if (!test(unit, subject).empty())
            return {true, true, length};
    }
    for (const patternUnit& unit : condition.alternatives) {
        bool holds = false;
        for (const RuleAction& action : test(unit, subject))
            holds |= actions_.offer(action);
        if (holds)
            return {true, false, length};
    }
    return {};
}

std::vector<RuleAction> SubRuleSearch::test(const patternUnit& unit, const Subject& subject) const {
    using enum patternUnit::Form;
    if (unit.form == semantic)
        return testClass(unit, subject);
    if (unit.form == characters && hasCharacters(unit, subject))
        return {{unit.weight, &subject.word}};
    if (unit.form == variable && takesMarks(unit, subject))
        return {{unit.weight, &subject.word, nullptr, unit.letters, unit.semantic}};
    if (unit.form == boundary && subject.isEdge)
        return {RuleAction{}};
    return {};
}

// At the end of the word that faces the judged one.
bool SubRuleSearch::hasCharacters(const patternUnit& unit, const Subject& subject) const {
    wordEntry& word = subject.word;
    const int count = static_cast<int>(unit.characters.size());
    if (!word.alive || word.length < count)
        return false;
    const int first = subject.side == Side::right ? word.start : word.start + word.length - count;
    if (!std::ranges::equal(std::span(lattice_.tokens).subspan(first, count), unit.characters, {},
                            &s2pToken::character))
        return false;
    word.alive = word.senses.empty() || word.hasActiveSense();
    return word.alive;
}

// A given name is still asked for after it has lost, because it lost for lack of the surname's support.
std::vector<RuleAction> SubRuleSearch::testClass(const patternUnit& unit, const Subject& subject) const {
    wordEntry& word = subject.word;
    const bool isStandIn = word.length == 0;
    const bool asksForName = lattice_.tables.liesUnder(unit.semantic, SpecialClass::givenName);
    if (!(isStandIn || unit.admitsLength(word.length)) ||
        !(word.alive || (asksForName && subject.standsAlone)))
        return {};

    std::vector<RuleAction> actions;
    for (senseRecord& sense : word.senses) {
        if ((sense.active || asksForName) &&
            lattice_.tables.classes.branchTo(unit.semantic, sense.semanticClass))
            actions.push_back(isStandIn ? RuleAction{} : RuleAction{unit.weight, &word, &sense});
    }
    return actions;
}

bool SubRuleSearch::takesMarks(const patternUnit& unit, const Subject& subject) const {
    const auto isOfClass = [&](const senseRecord& sense) {
        return sense.active && lattice_.tables.classes.branchTo(unit.semantic, sense.semanticClass);
    };
    return subject.word.alive && !subject.isEdge && subject.word.length == std::ssize(unit.letters) &&
           (unit.semantic == 0 || std::ranges::any_of(subject.word.senses, isOfClass));
}

} // namespace

RuleResult evaluateRules(std::span<const SubRule> rules, const wordEntry& word, Clause clause,
                         Lattice& lattice) {
    RuleResult result;
    for (const SubRule& rule : rules) {
        if (rule.needsEnvironment) // speech never selects one
            continue;
        SubRuleSearch search(rule, word, clause, lattice);
        const Search outcome = search.run();
        if (outcome == Search::excluded)
            return {0, result.matchedLeft, true};
        if (outcome == Search::found) {
            const int score = search.applyActions() + rule.baseScore;
            result.score += score;
            result.matchedLeft |= score != 0 && !rule.left.empty();
        }
    }
    return result;
}

} // namespace kavel::speech
