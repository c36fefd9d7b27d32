#include "engine/core/analysis/conclusion.h"

#include "engine/core/analysis/names.h"

namespace kavel::engine {
namespace {

// What the user accepts is evidence too: a learned word gains a vote where it wins and loses one where
// it loses. The words of a line are concluded again after every key, so each counts only as it stands
// in the end: a change of heart takes back what it gave before, and no more than that.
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
    for (int from = sentence_.start;;) {
        getVocClosure(from, shortest, longest);
        if (closure_.empty())
            return;
        const std::size_t winner = pickOverlapWinner(closure_);
        trace(winner);
        nailVoc(closure_[winner].start, *closureNodes_[winner]);
        from = closure_[winner].end();
    }
}

// The first words after `from`, and all that are chained to them by overlapping.
void Conclusion::getVocClosure(int from, int shortest, int longest) {
    closure_.clear();
    closureNodes_.clear();
    int reach = from;
    for (int unit = from; unit < sentence_.end && (closure_.empty() || unit < reach); ++unit) {
        for (vocaInfo& word : lattice_.words(unit)) {
            const int length = word.length();
            if (length < shortest || length > longest || !word.confirmValid())
                continue;
            const int score = word.execScore();
            closure_.push_back({unit, length, score + word.weights.lengthWeight,
                                word.weights.baseWeight + (length > 1 ? score : 0)});
            closureNodes_.push_back(&word);
            reach = std::max(reach, unit + length);
            if (closure_.size() == maxCompetingVocs)
                return;
        }
    }
}

void Conclusion::trace(std::size_t winner) const {
    if (!settings_.log || !settings_.traced.overlaps({closure_.front().start, closure_.back().end()}))
        return;
    for (std::size_t i = 0; i < closure_.size(); ++i) {
        settings_.log(closureNodes_[i]->word.text() + " at " + std::to_string(closure_[i].start) + ": left " +
                      std::to_string(closure_[i].leftScore) + ", right " +
                      std::to_string(closure_[i].rightScore) + (i == winner ? ", chosen" : ""));
    }
}

void Conclusion::nailVoc(int start, vocaInfo& word) {
    ruleOutRivals(start, word);
    const std::span<analysisUnit> units = lattice_.units({start, start + word.length()});
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].character = word.word.chars[i];
        units[i].chosen = word.alternatives[i];
    }
    const ruleInfo* reading = word.bestRecord();
    units[0].span = word.length();
    units[0].semantic = reading ? reading->semantic : 0;
    setMarks(units, marksOf(word.length(), reading));
}

void Conclusion::ruleOutRivals(int start, vocaInfo& word) {
    const auto isLearning = [&](const vocaInfo& node) {
        return node.wordClass == WordClass::learned && lattice_.isLearning();
    };
    // The votes may give less than the conversion asks, and what they gave is what a change takes back.
    const auto standTo = [&](vocaInfo& node, std::int8_t standing) {
        if (node.standing == standing)
            return false;
        const int given =
            lattice_.base().learned().accept({node.word, static_cast<std::int8_t>(standing - node.standing)});
        node.standing = static_cast<std::int8_t>(node.standing + given);
        return true;
    };
    std::size_t losers = 0;
    for (int unit = std::max(start - (maxWordLength - 1), sentence_.start); unit < start + word.length();
         ++unit) {
        for (vocaInfo& rival : lattice_.words(unit)) {
            if (&rival == &word || !rival.valid || unit + rival.length() <= start)
                continue;
            rival.valid = false;
            // A word that the winner writes whole is not set aside: what is accepted there shows it.
            if (isLearning(rival) && losers < maxLosers)
                losers += standTo(rival, isWrittenBy(unit, rival, start, word) ? 0 : loserStanding);
        }
    }
    if (isLearning(word))
        standTo(word, winnerStanding);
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
