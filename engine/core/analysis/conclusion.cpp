#include "engine/core/analysis/conclusion.h"

#include "engine/core/analysis/names.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace kavel::engine {
namespace {

// What the user accepts is evidence too: a learned word gains a vote where it wins and loses one where
// it loses. The words of a line are concluded again after every key, so each counts only as it stands
// in the end: a change of heart takes back what it gave before, and no more than that. A word over a
// character that the user picked counts for nothing here: the pick has voted for it or against it
// already, and what the user accepts is what the line showed.
constexpr std::int8_t winnerStanding = 1;
constexpr std::int8_t loserStanding = -1;
constexpr std::size_t maxLosers = 4;

// Whether the word lies within the other, and writes what the other writes there.
bool isWrittenBy(int start, const vocaInfo& word, int otherStart, const vocaInfo& other) {
    if (start < otherStart || start + word.length() > otherStart + other.length())
        return false;
    for (int i = 0; i < word.length(); ++i) {
        if (word.word.chars[i] != other.word.chars[start - otherStart + i])
            return false;
    }
    return true;
}

// Whether the two overlap and neither holds the stretch of the other.
bool cutsInto(const competingVoc& word, const competingVoc& other) {
    const Stretch one{word.start, word.end()};
    const Stretch two{other.start, other.end()};
    return one.overlaps(two) && !one.contains(two) && !two.contains(one);
}

} // namespace

Conclusion::Conclusion(Lattice& lattice, Stretch sentence, const AnalysisSettings& settings)
    : lattice_(lattice), sentence_(sentence), settings_(settings) {
    for (analysisUnit& unit : lattice.units(sentence)) {
        unit.character = {};
        unit.mark = {' ', ' '};
        unit.span = 1;
        unit.nameLength = 0;
        unit.semantic = 0;
    }
}

void Conclusion::concludeOfLength(int shortest, int longest) {
    rests_.clear();
    goesOn_.clear();
    // The runs of four that waited for these words compete with them where the line comes to them, and are
    // nailed first there, as they would have been, unless they cut into a word that the line would show
    // without them: then the words of four that they beat are nailed in their place. A phrase built
    // across a run while it waited has not ruled it out, as none would have been built across it had it
    // been nailed.
    std::vector<Waiting> runs;
    std::swap(runs, postponed_);
    waiting_.clear();
    waitingRuns_.clear();
    for (Waiting& each : runs) {
        for (const auto& [start, word] : each.beaten) {
            word->valid = true;
            if (word->confirmValid())
                waiting_.push_back(word);
        }
        each.run->valid = true;
        if (each.run->confirmValid()) {
            waiting_.push_back(each.run);
            waitingRuns_.push_back(each.run);
        }
    }
    for (int from = sentence_.start;;) {
        getVocClosure(from, shortest, longest);
        if (closure_.empty())
            break;
        const std::optional<std::size_t> winner = pickOnEvidence(longest == maxWordLength);
        trace(winner);
        if (!winner) {
            // Each word here waits for the next pass, was set aside, or lost to one that waits.
            from = std::ranges::max(closure_, {}, &competingVoc::end).end();
            continue;
        }
        nailVoc(closure_[*winner].start, closureNodes_[*winner]);
        const vocaInfo* const nailed = closureNodes_[*winner].word;
        if (std::ranges::find(waiting_, nailed) == waiting_.end()) {
            from = closure_[*winner].end();
            continue;
        }
        // The words before a run that waited still compete for their units.
        const auto waitsNoMore = [&](const vocaInfo* word) { return word == nailed || !word->valid; };
        std::erase_if(waiting_, waitsNoMore);
        std::erase_if(waitingRuns_, waitsNoMore);
    }
    waiting_.clear();
    waitingRuns_.clear();
    // What a later word of this pass ruled out waits no more.
    std::erase_if(postponed_, [](const Waiting& each) { return !each.run->valid; });
    for (Waiting& each : postponed_)
        std::erase_if(each.beaten, [](const std::pair<int, vocaInfo*>& word) { return !word.second->valid; });
}

// Whether the learned run of four is crossed at either end by a shorter word of the tables. Rules have
// not weighed such words yet, so the run waits to compete with them in the next pass: only there can
// it be seen whether the line would show that word without it, and whether it goes on from the run or
// the run cuts into it (出版 after 在十月初).
bool Conclusion::crossedByShorter(int start, Placed placed) const {
    const vocaInfo& word = *placed.word;
    if (word.wordClass != WordClass::learned || word.length() < maxWordLength || placed.skipped > 0)
        return false;
    const Stretch run{start, start + word.length() - placed.cut};
    for (int unit = std::max(start - (maxWordLength - 1), sentence_.start); unit < run.end; ++unit) {
        for (const vocaInfo& other : lattice_.words(unit)) {
            const Stretch stretch{unit, unit + other.length()};
            if (other.length() > 1 && other.length() < maxWordLength && other.valid &&
                other.wordClass != WordClass::learned && stretch.overlaps(run) && !run.contains(stretch))
                return true;
        }
    }
    return false;
}

// The first words after `from`, and all that are chained to them by overlapping. A learned word that
// agrees with the learned word nailed last goes on from there with the rest of its units, whatever its
// length: the characters that the two share do not set them against each other.
void Conclusion::getVocClosure(int from, int shortest, int longest) {
    closure_.clear();
    closureNodes_.clear();
    std::vector<Rest> rests;
    std::swap(rests, rests_);
    std::erase_if(rests, [&](const Rest& rest) { return rest.from != from || !rest.word->confirmValid(); });
    // Longest first, as the words of one unit are.
    const auto restLength = [&](const Rest& rest) { return rest.start + rest.word->length() - from; };
    std::ranges::stable_sort(rests, std::greater<>(), restLength);
    auto nextRest = rests.begin();
    const auto addRests = [&](int longerThan) {
        for (; nextRest != rests.end() && restLength(*nextRest) >= longerThan; ++nextRest)
            addToClosure(from, {nextRest->word, from - nextRest->start});
    };

    int reach = from;
    for (int unit = from; unit < sentence_.end && (closure_.empty() || unit < reach); ++unit) {
        for (vocaInfo& word : lattice_.words(unit)) {
            const int length = word.length();
            if (unit == from)
                addRests(length);
            const bool waits = std::ranges::find(waiting_, &word) != waiting_.end();
            if ((!waits && (length < shortest || length > longest)) || !word.confirmValid())
                continue;
            const auto head = std::ranges::find_if(
                heads_, [&](const Head& each) { return each.start == unit && each.word == &word; });
            const int cut = head == heads_.end() ? 0 : head->cut;
            addToClosure(unit, {&word, 0, cut});
            reach = std::max(reach, unit + length - cut);
            if (closure_.size() >= maxCompetingVocs)
                return;
        }
        if (unit == from) {
            addRests(0);
            for (const competingVoc& placed : closure_)
                reach = std::max(reach, placed.end());
        }
        if (closure_.size() >= maxCompetingVocs)
            return;
    }
}

void Conclusion::addToClosure(int start, Placed placed) {
    const vocaInfo& word = *placed.word;
    const int length = word.length() - placed.skipped - placed.cut;
    const int score = word.execScore();
    closure_.push_back({start, length, score + word.weights.lengthWeight,
                        word.weights.baseWeight + (word.length() > 1 ? score : 0)});
    closureNodes_.push_back(placed);
}

// A learned word holds what the user chose where it was learned, not what the user thought of the words
// that it merely cuts into elsewhere. So where it would win by cutting into a word that is not learned
// and that wins there without it, it is set aside, and what is left competes again. That is any of the
// words that would win one after another over its units, not only the first: 十月初 holds 十月 whole
// but cuts into the 出發 after it. A learned word that holds the whole of such a word wins as before, and
// so does one where the user has rejected that word, as the user then fixed a character that rules the
// word out. Nor does one break a word that starts within it and writes what it writes there: that word
// goes on from it with the rest of its characters.
std::optional<std::size_t> Conclusion::pickOnEvidence(bool mayPostpone) {
    shown_.clear();
    std::vector<std::size_t> left(closure_.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<competingVoc> words;
    std::vector<std::size_t> rest;
    const auto pickAmong = [&](std::span<const std::size_t> indices) {
        words.clear();
        for (const std::size_t i : indices)
            words.push_back(closure_[i]);
        return indices[pickOverlapWinner(words)];
    };
    const auto isLearned = [&](std::size_t i) {
        return closureNodes_[i].word->wordClass == WordClass::learned;
    };
    // A word that starts within a learned word and writes what that writes there goes on from it, so
    // where such a word wins, the learned word is nailed first and the line shows both (教人們如 before
    // 如何應對): unless that would cut into a word on its left that is not learned.
    const auto learnedBefore = [&](std::size_t winner) {
        std::optional<std::size_t> found;
        const competingVoc& won = closure_[winner];
        if (closureNodes_[winner].skipped > 0)
            return found;
        for (const std::size_t i : left) {
            const competingVoc& word = closure_[i];
            const auto cutsItsStart = [&](std::size_t j) {
                return !isLearned(j) && closure_[j].start < word.start && closure_[j].end() > word.start;
            };
            if (isLearned(i) && word.start < won.start && closureNodes_[i].skipped == 0 &&
                goesOnFrom(won.start, *closureNodes_[winner].word, word.start, closureNodes_[i]) &&
                std::ranges::none_of(left, cutsItsStart) && (!found || word.length > closure_[*found].length))
                found = i;
        }
        return found;
    };
    // A run of four that won among the words of four and waited for these goes first, as it would have.
    const auto waits = [&](std::size_t i) {
        return std::ranges::find(waiting_, closureNodes_[i].word) != waiting_.end();
    };
    std::vector<std::size_t> first;
    for (;;) {
        first.clear();
        std::ranges::copy_if(left, std::back_inserter(first), waits);
        const auto waitingRun = std::ranges::find_first_of(
            first, waitingRuns_, {}, [&](std::size_t i) { return closureNodes_[i].word; });
        const std::size_t winner =
            waitingRun != first.end() ? *waitingRun : pickAmong(first.empty() ? left : first);
        if (!isLearned(winner)) {
            const std::optional<std::size_t> before = learnedBefore(winner);
            if (!before)
                return winner;
            shown_ = {{closure_[winner].start, closureNodes_[winner].word}};
            return *before;
        }
        if (mayPostpone && crossedByShorter(closure_[winner].start, closureNodes_[winner])) {
            const int start = closure_[winner].start;
            vocaInfo* const run = closureNodes_[winner].word;
            auto waiting = std::ranges::find_if(
                postponed_, [&](const Waiting& each) { return each.start == start && each.run == run; });
            if (waiting == postponed_.end())
                waiting = postponed_.insert(postponed_.end(), {start, run, {}});
            // What it won over among the words of four stays beaten while it waits.
            std::erase_if(left, [&](std::size_t i) {
                const bool beaten = i != winner && !isLearned(i) &&
                                    closure_[i].start < closure_[winner].end() &&
                                    closure_[winner].start < closure_[i].end();
                const std::pair<int, vocaInfo*> word{closure_[i].start, closureNodes_[i].word};
                if (beaten && closureNodes_[i].skipped == 0 && closureNodes_[i].cut == 0 &&
                    std::ranges::find(waiting->beaten, word) == waiting->beaten.end())
                    waiting->beaten.push_back(word);
                return i == winner || beaten;
            });
            if (left.empty())
                return std::nullopt;
            continue;
        }
        if (left.size() == 1)
            return winner;
        std::erase(left, winner);
        // What starts before the end of a word that wins is ruled out by it, or stands before it. A
        // word that starts within the winner and writes what it writes there is not cut: it goes on.
        bool cutsIntoOne = false;
        shown_.clear();
        // The rest of a learned word cuts into what the whole of it cuts into.
        competingVoc whole = closure_[winner];
        whole.start -= closureNodes_[winner].skipped;
        whole.length += closureNodes_[winner].skipped;
        for (int past = closure_.front().start; !cutsIntoOne && past < closure_[winner].end();) {
            rest.clear();
            // Another run that waits is no word that the line would show without this one.
            std::ranges::copy_if(left, std::back_inserter(rest), [&](std::size_t i) {
                return closure_[i].start >= past &&
                       std::ranges::find(waitingRuns_, closureNodes_[i].word) == waitingRuns_.end();
            });
            if (rest.empty())
                break;
            const std::size_t next = pickAmong(rest);
            const Placed other = closureNodes_[next];
            const bool goesOn =
                other.skipped == 0 &&
                (goesOnFrom(closure_[next].start, *other.word, closure_[winner].start,
                            closureNodes_[winner]) ||
                 endsIn(closure_[next].start, *other.word, closure_[winner].start, closureNodes_[winner]));
            cutsIntoOne = closure_[next].start < closure_[winner].end() && !isLearned(next) &&
                          cutsInto(whole, closure_[next]) && !goesOn && !heldWithOthers(winner, next);
            past = closure_[next].end();
            if (closure_[next].start < closure_[winner].end() && other.skipped == 0)
                shown_.emplace_back(closure_[next].start, other.word);
        }
        if (!cutsIntoOne)
            return winner;
        setAside_.push_back(closureNodes_[winner].word);
        // A run that waited and is set aside waits no more: the words of four that it beat come first.
        std::erase(waiting_, closureNodes_[winner].word);
        std::erase(waitingRuns_, closureNodes_[winner].word);
    }
}

// Whether learned words that agree with the winner where they overlap, one after another, hold the
// other word whole together with it: the contexts on either side of one correction (加長型禮 and 禮車是白
// over 行李車) say between them that the user chose across the whole of that word, as one learned
// word that holds it does.
bool Conclusion::heldWithOthers(std::size_t winner, std::size_t other) const {
    std::vector<std::pair<int, const vocaInfo*>> held{
        {closure_[winner].start - closureNodes_[winner].skipped, closureNodes_[winner].word}};
    Stretch reach{held.front().first, held.front().first + held.front().second->length()};
    const auto agrees = [&](int start, const vocaInfo& word) {
        return std::ranges::all_of(held, [&](const std::pair<int, const vocaInfo*>& each) {
            const auto& [from, one] = each;
            for (int at = std::max(start, from); at < std::min(start + word.length(), from + one->length());
                 ++at) {
                if (word.word.chars[at - start] != one->word.chars[at - from] ||
                    word.alternatives[at - start] != one->alternatives[at - from])
                    return false;
            }
            return true;
        });
    };
    const Stretch wanted{closure_[other].start, closure_[other].end()};
    for (bool grown = true; grown && !reach.contains(wanted);) {
        grown = false;
        for (std::size_t i = 0; i < closure_.size(); ++i) {
            const Placed placed = closureNodes_[i];
            const vocaInfo& word = *placed.word;
            const Stretch stretch{closure_[i].start, closure_[i].start + word.length()};
            if (word.wordClass != WordClass::learned || placed.skipped > 0 || placed.cut > 0 || !word.valid ||
                !stretch.overlaps(reach) || reach.contains(stretch) || !agrees(stretch.start, word))
                continue;
            held.emplace_back(stretch.start, &word);
            reach = {std::min(reach.start, stretch.start), std::max(reach.end, stretch.end)};
            grown = true;
        }
    }
    return reach.contains(wanted);
}

void Conclusion::trace(std::optional<std::size_t> winner) const {
    if (!settings_.log || !settings_.traced.overlaps({closure_.front().start, closure_.back().end()}))
        return;
    for (std::size_t i = 0; i < closure_.size(); ++i) {
        settings_.log(closureNodes_[i].word->word.text() + " at " + std::to_string(closure_[i].start) +
                      ": left " + std::to_string(closure_[i].leftScore) + ", right " +
                      std::to_string(closure_[i].rightScore) + (i == winner ? ", chosen" : ""));
    }
}

void Conclusion::nailVoc(int start, Placed placed) {
    // A word that goes on from a learned word nailed before it, and wins whole where it starts, writes
    // only the rest of its characters: the learned word stays one word.
    const auto goesOn = std::ranges::find_if(
        goesOn_, [&](const Rest& rest) { return rest.start == start && rest.word == placed.word; });
    if (placed.skipped == 0 && goesOn != goesOn_.end() &&
        goesOn->from < start + placed.word->length() - placed.cut) {
        placed.skipped = goesOn->from - start;
        start = goesOn->from;
    }
    ruleOutRivals(start, placed);
    const vocaInfo& word = *placed.word;
    const int length = word.length() - placed.skipped - placed.cut;
    const std::span<analysisUnit> units = lattice_.units({start, start + length});
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].character = word.word.chars[placed.skipped + i];
        units[i].chosen = word.alternatives[placed.skipped + i];
    }
    const ruleInfo* reading = word.bestRecord();
    units[0].span = length;
    units[0].semantic = reading ? reading->semantic : 0;
    setMarks(units, marksOf(length, reading));
}

// Whether the word at the unit starts within the learned word nailed, writes there what that writes,
// and reaches past it: what the user taught in two pieces that overlap, or a word that a learned run of
// as many characters as a record holds has only the start of (媽媽 after 她是我媽): such a run ends
// where a record's reach does, not where a word does, and the rest of that word is no less right for
// it. A shorter learned word ends where the word that the user chose ends.
bool Conclusion::goesOnFrom(int unit, const vocaInfo& rival, int start, Placed placed) const {
    const vocaInfo& word = *placed.word;
    const int end = start + word.length() - placed.skipped - placed.cut;
    if (word.wordClass != WordClass::learned || unit < start - placed.skipped ||
        unit + rival.length() <= end ||
        (rival.wordClass != WordClass::learned && word.length() < maxWordLength))
        return false;
    for (int at = unit; at < end; ++at) {
        const int own = placed.skipped + at - start;
        if (rival.word.chars[at - unit] != word.word.chars[own] ||
            rival.alternatives[at - unit] != word.alternatives[own])
            return false;
    }
    return true;
}

// Whether the word at the unit starts before the learned word nailed, ends within it, writes there what
// that writes, and nothing of it is nailed yet: a learned run of as many characters as a record holds
// may start inside a word (民的權力 of 人民), and leaves the start of that word no less right.
bool Conclusion::endsIn(int unit, const vocaInfo& rival, int start, Placed placed) const {
    const vocaInfo& word = *placed.word;
    const int end = start + word.length() - placed.skipped - placed.cut;
    if (word.wordClass != WordClass::learned || word.length() < maxWordLength || unit >= start ||
        unit < sentence_.start || unit + rival.length() > end)
        return false;
    for (int at = unit; at < start; ++at) {
        if (lattice_.unit(at).character)
            return false;
    }
    for (int at = start; at < unit + rival.length(); ++at) {
        const int own = placed.skipped + at - start;
        if (rival.word.chars[at - unit] != word.word.chars[own] ||
            rival.alternatives[at - unit] != word.alternatives[own])
            return false;
    }
    return true;
}

// The votes may give less than the conversion asks, and what they gave is what a change takes back.
void Conclusion::standTo(vocaInfo& node, std::int8_t standing) {
    if (node.standing == standing)
        return;
    const int given =
        lattice_.base().learned().accept({node.word, static_cast<std::int8_t>(standing - node.standing)});
    node.standing = static_cast<std::int8_t>(node.standing + given);
}

void Conclusion::ruleOutRivals(int start, Placed placed) {
    vocaInfo& word = *placed.word;
    const int length = word.length() - placed.skipped - placed.cut;
    const auto isLearning = [&](const vocaInfo& node) {
        return node.wordClass == WordClass::learned && lattice_.isLearning();
    };
    const auto isRest = [&](const vocaInfo& node) {
        return std::ranges::any_of(closureNodes_,
                                   [&](Placed other) { return other.word == &node && other.skipped > 0; });
    };
    const auto isPicked = [&](int unit, const vocaInfo& node) {
        return std::ranges::any_of(lattice_.units({unit, unit + node.length()}), &analysisUnit::picked);
    };
    // A word of the tables goes on from a learned run only where the line would show it there without the
    // run: never a homophone that merely agrees with it where they overlap, nor one that a word starting
    // at the run's end, or single characters, would leave out.
    const auto mayJoin = [&](int unit, const vocaInfo& rival) {
        const Stretch stretch{unit, unit + rival.length()};
        return rival.wordClass == WordClass::learned ||
               std::ranges::none_of(shown_, [&](const std::pair<int, const vocaInfo*>& other) {
                   return other.second != &rival &&
                          stretch.overlaps({other.first, other.first + other.second->length()});
               });
    };
    std::size_t losers = 0;
    for (int unit = std::max(start - (maxWordLength - 1), sentence_.start); unit < start + length; ++unit) {
        for (vocaInfo& rival : lattice_.words(unit)) {
            if (&rival == &word || !rival.valid || unit + rival.length() <= start)
                continue;
            if (goesOnFrom(unit, rival, start, placed) && mayJoin(unit, rival)) {
                rests_.push_back({start + length, unit, &rival});
                goesOn_.push_back(rests_.back());
                continue;
            }
            if (endsIn(unit, rival, start, placed)) {
                heads_.push_back({unit, &rival, unit + rival.length() - start});
                continue;
            }
            rival.valid = false;
            // Nor is the rest of a word that another has written in part set aside.
            if (!isLearning(rival) || losers >= maxLosers || isRest(rival))
                continue;
            // A word that the winner writes whole is not set aside: what is accepted there shows it. Nor
            // does one lose over a character that the user picked, or one that was set aside for what it
            // cuts into: it was never weighed there.
            if (isWrittenBy(unit, rival, start - placed.skipped, word) || isPicked(unit, rival) ||
                std::ranges::find(setAside_, &rival) != setAside_.end()) {
                losers += rival.standing != 0;
                standTo(rival, 0);
                continue;
            }
            // One that only shares characters with the winner may yet be shown whole by its neighbours.
            losers += rival.standing != loserStanding;
            ruledOut_.push_back({unit, &rival});
        }
    }
    if (isLearning(word) && placed.skipped == 0)
        standTo(word, isPicked(start, word) ? 0 : winnerStanding);
}

// A learned word that lost loses a vote, unless the line that the user accepts shows it all the same.
// One that a character fixed by the user rules out gives back what the line gave it before: the user
// did not accept that. What it lost stays lost, as the user's choice rules it out too.
void Conclusion::settleLosers() {
    for (const auto& [start, word] : ruledOut_) {
        bool shown = start + word->length() <= sentence_.end;
        for (int i = 0; shown && i < word->length(); ++i)
            shown = lattice_.unit(start + i).character == word->word.chars[i];
        standTo(*word, shown ? 0 : loserStanding);
    }
    ruledOut_.clear();
    for (int unit = sentence_.start; lattice_.isLearning() && unit < sentence_.end; ++unit) {
        for (vocaInfo& word : lattice_.words(unit)) {
            if (word.standing > 0 && disagreesWithFixed(unit, word))
                standTo(word, 0);
        }
    }
}

bool Conclusion::disagreesWithFixed(int start, const vocaInfo& word) const {
    for (int i = 0; i < word.length() && start + i < sentence_.end; ++i) {
        const Big5Char fixed = lattice_.unit(start + i).fixed;
        if (fixed && fixed != word.word.chars[i])
            return true;
    }
    return false;
}

// A word that waits for its second pick is no candidate, so the line never weighs it; but where the
// user accepts, unpicked, its homophone over its units, as whole words, its one pick says nothing for it
// there. The line notes such places at each conclusion, and the word loses its first vote only when the
// line sends that homophone out: a change of heart, a line cleared or emptied, take nothing away. A
// word that the line shows across those units (大家 before 一個, where 加一 waits) is another word there
// and says nothing of this one.
void Conclusion::settleWaitingWords() {
    for (int start = sentence_.start; start < sentence_.end; ++start)
        lattice_.doubted(start).clear();
    if (!lattice_.isLearning())
        return;
    const std::vector<SpelledWord> waiting = lattice_.base().learned().waiting();
    if (waiting.empty())
        return;
    // Where the words that the line shows start, and the end of the last.
    std::vector<bool> bounds(sentence_.length() + 1);
    for (int at = sentence_.start; at < sentence_.end; at += std::max(1, lattice_.unit(at).span))
        bounds[at - sentence_.start] = true;
    bounds.back() = true;
    for (int start = sentence_.start; start < sentence_.end; ++start) {
        if (!bounds[start - sentence_.start])
            continue;
        std::vector<SpelledWord>& doubted = lattice_.doubted(start);
        for (const SpelledWord& word : waiting) {
            const int end = start + word.length;
            if (end <= sentence_.end && bounds[end - sentence_.start] &&
                lattice_.showsHomophone(start, word) && std::ranges::find(doubted, word) == doubted.end())
                doubted.push_back(word);
        }
    }
}

std::string Conclusion::marksOf(int length, const ruleInfo* reading) const {
    const auto is = [&](SpecialClass role) {
        return reading && lattice_.isUnder(reading->semantic, lattice_.special(role));
    };
    if (is(SpecialClass::nameStart))
        return std::string(2 * length, nameStartMark);
    if (is(SpecialClass::namePart))
        return std::string(2 * length, namePartMark);
    return length == 1 ? "  " : bracketMark(length);
}

void Conclusion::fillDefaults() {
    const ph2b5Center& codes = lattice_.base().codes();
    for (int index = sentence_.start; index < sentence_.end; ++index) {
        analysisUnit& unit = lattice_.unit(index);
        if (!unit.isCharacter() || unit.character)
            continue;
        unit.chosen = 0;
        unit.character = codes.characterOf(unit.codes[0]);
        if (unit.fixed) {
            showFixedCharacter(unit, codes);
            // What no dictionary offers and the user has picked by hand may well belong to a name.
            if (!lattice_.isSymbol(index))
                unit.mark = {namePartMark, namePartMark};
        }
    }
}

void showFixedCharacter(analysisUnit& unit, const ph2b5Center& codes) {
    unit.character = unit.fixed;
    if (unit.codes.size() == 1)
        return;
    const auto owner = std::ranges::find_first_of(unit.codes, codes.unitCodesOf(unit.fixed));
    if (owner != unit.codes.end())
        unit.chosen = static_cast<int>(owner - unit.codes.begin());
}

} // namespace kavel::engine
