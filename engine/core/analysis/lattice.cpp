#include "engine/core/analysis/lattice.h"

#include "engine/include/records.h"

#include <algorithm>

namespace kavel::engine {

bool Lattice::isLearning() const {
    return flags_ & lineFlags::learning;
}

bool Lattice::isBreak(int index) const {
    return isCharacter(index) && base_.codes().isBreakCcode(units_[index].codes[0]);
}

bool Lattice::isSymbol(int index) const {
    return isCharacter(index) && base_.codes().isSymbolCcode(units_[index].codes[0]);
}

bool Lattice::isFixedSection(Stretch stretch) const {
    return std::ranges::any_of(units().subspan(stretch.start, stretch.length()),
                               [](const analysisUnit& unit) { return static_cast<bool>(unit.fixed); });
}

bool Lattice::showsHomophone(int start, const SpelledWord& word) const {
    if (start < 0 || start + word.length > size())
        return false;
    bool differs = false;
    for (int i = 0; i < word.length; ++i) {
        const analysisUnit& unit = units_[start + i];
        if (!unit.isCharacter() || unit.picked || !unit.character || unit.chosenCode() != word.codes[i])
            return false;
        differs = differs || unit.character != word.chars[i];
    }
    return differs;
}

std::vector<Alternatives> Lattice::codesFrom(int index, int count) const {
    std::vector<Alternatives> codes;
    codes.reserve(count);
    for (const analysisUnit& unit : units().subspan(index, count))
        codes.emplace_back(unit.codes);
    return codes;
}

void Lattice::clear() {
    units_.clear();
    nodes_.clear();
}

void Lattice::insert(int index, analysisUnit unit) {
    nodes_.reserve(units_.size() + 1); // so that a lack of memory cannot leave the two out of step
    units_.insert(units_.begin() + index, std::move(unit));
    nodes_.emplace(nodes_.begin() + index);
    getRelatedLink(index);
}

void Lattice::erase(Stretch stretch) {
    units_.erase(units_.begin() + stretch.start, units_.begin() + stretch.end);
    nodes_.erase(nodes_.begin() + stretch.start, nodes_.begin() + stretch.end);
    getAdjacentLink(stretch.start);
}

void Lattice::setCodes(int index, std::vector<UnitCode> codes) {
    units_[index].codes = std::move(codes);
    units_[index].chosen = 0;
    getRelatedLink(index);
}

void Lattice::getAuLink(int index) {
    dropWords(index, [](const vocaInfo&) { return true; });
    if (isCharacter(index)) {
        link(index, base_.getChrIndices(units_[index].codes, flags_));
        getVocLink(index, 2);
    }
}

// A symbol may stand inside a user's word, though it starts none in the phonetic engine.
bool Lattice::continuesWords(int index) const {
    return isCharacter(index) && !isBreak(index) &&
           (base_.codes().joinsWords(units_[index].codes[0]) || isSymbol(index));
}

void Lattice::getRelatedLink(int index) {
    getAdjacentLink(index);
    getAuLink(index);
    if (isCharacter(index)) {
        const vocaInfo& first = *std::ranges::find(words(index), 1, &vocaInfo::length);
        units_[index].character = first.word.chars[0];
        units_[index].chosen = first.alternatives[0];
    }
}

// Looks up again the words that start before the unit and reach it.
void Lattice::getAdjacentLink(int index) {
    for (int start = std::max(0, index - (maxWordLength - 1)); start < index; ++start) {
        dropWords(start, [&](const vocaInfo& word) { return start + word.length() > index; });
        getVocLink(start, index - start + 1);
    }
}

void Lattice::getVocLink(int index, int minLength) {
    if (!continuesWords(index) || !base_.codes().joinsWords(units_[index].codes[0]))
        return;
    int longest = 1;
    while (longest < maxWordLength && continuesWords(index + longest))
        ++longest;
    const std::vector<Alternatives> codes = codesFrom(index, longest);
    for (int length = minLength; length <= longest; ++length)
        link(index, base_.getVocIndices(std::span(codes).first(length), flags_));
}

// A word counts once for how it stands last in the line, so a learned word that is looked up again at
// the same place stands as it did: else it would vote once more for the same text.
void Lattice::dropWords(int index, const std::function<bool(const vocaInfo&)>& drops) {
    std::vector<Standing>& standings = nodes_[index].standings;
    words(index).remove_if([&](const vocaInfo& word) {
        if (!drops(word))
            return false;
        if (word.standing == 0)
            return true;
        const auto stood = std::ranges::find(standings, word.word, &Standing::first);
        if (stood == standings.end())
            standings.emplace_back(word.word, word.standing);
        else
            stood->second = word.standing;
        return true;
    });
}

void Lattice::link(int index, const Candidates& candidates) {
    std::list<vocaInfo>& list = words(index);
    std::vector<Standing>& standings = nodes_[index].standings;
    const auto shorterWords = list.begin();
    for (const vocaIndexInfo& candidate : candidates) {
        vocaInfo& word = *list.insert(shorterWords, vocaInfo{{}, candidate});
        if (word.wordClass == WordClass::learned) {
            const auto stood = std::ranges::find(standings, word.word, &Standing::first);
            if (stood != standings.end()) {
                word.standing = stood->second;
                standings.erase(stood);
            }
        }
        for (const candidateInfo& reading : base_.rules().getCamnInfo(candidate.readings))
            word.records.push_back({.semantic = reading.semantic, .rules = &reading});
        if (word.records.empty())
            word.records.push_back({.semantic = special(SpecialClass::byDefault)});
    }
}

} // namespace kavel::engine
