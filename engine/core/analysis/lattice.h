// The units of a line, and for each the words and phrases that could start there.
#pragma once

#include "engine/core/analysis/node.h"
#include "engine/core/analysis/super_base.h"
#include "engine/core/analysis/unit.h"

#include <functional>
#include <list>

namespace kavel::engine {

// The words follow the units: every edit looks up again those that reach into the place of the change.
// Nodes lie in lists, because rules add to them while they hold on to others.
class Lattice {
public:
    Lattice(superBase& base, std::uint16_t flags) : base_(base), flags_(flags) {}

    superBase& base() const { return base_; }
    std::uint16_t flags() const { return flags_; }
    void setFlags(std::uint16_t flags) { flags_ = flags; }
    bool isLearning() const;

    int size() const { return static_cast<int>(units_.size()); }
    std::span<analysisUnit> units() { return units_; }
    std::span<const analysisUnit> units() const { return units_; }
    std::span<analysisUnit> units(Stretch stretch) {
        return units().subspan(stretch.start, stretch.length());
    }
    analysisUnit& unit(int index) { return units_[index]; }
    const analysisUnit& unit(int index) const { return units_[index]; }

    // The longest words come first, and the newest phrases.
    std::list<vocaInfo>& words(int index) { return nodes_[index].words; }
    const std::list<vocaInfo>& words(int index) const { return nodes_[index].words; }
    std::list<phraseInfo>& phrases(int index) { return nodes_[index].phrases; }
    const std::list<phraseInfo>& phrases(int index) const { return nodes_[index].phrases; }
    // The waiting learned words that start at the unit and whose homophone the line shows there.
    std::vector<SpelledWord>& doubted(int index) { return nodes_[index].doubted; }
    const std::vector<SpelledWord>& doubted(int index) const { return nodes_[index].doubted; }

    // These are false outside the line.
    bool isCharacter(int index) const { return isInside(index) && units_[index].isCharacter(); }
    bool isWordBreak(int index) const { return isInside(index) && units_[index].isWordBreak(); }
    bool isBreak(int index) const; // it ends a sentence
    bool isSymbol(int index) const;

    bool isFixedSection(Stretch stretch) const;
    // Whether the units from `start` on show other characters of the word's sounds, none of them picked.
    bool showsHomophone(int start, const SpelledWord& word) const;
    bool isUnder(int semantic, int ancestor) const {
        return base_.grammar().semantics.branchTo(ancestor, semantic);
    }
    std::uint8_t special(SpecialClass role) const { return base_.grammar().special(role); }
    // The codes of each of `count` units.
    std::vector<Alternatives> codesFrom(int index, int count) const;

    void clear();
    void insert(int index, analysisUnit unit);
    void erase(Stretch stretch);
    void setCodes(int index, std::vector<UnitCode> codes);
    // Looks up all the words that start at the unit.
    void getAuLink(int index);

private:
    using Standing = std::pair<SpelledWord, std::int8_t>;
    struct Nodes {
        std::list<vocaInfo> words;
        std::list<phraseInfo> phrases;
        // What the conversion gave the learned words that started here and were looked up again, for
        // them to take back once they are listed here again.
        std::vector<Standing> standings;
        std::vector<SpelledWord> doubted;
    };

    bool isInside(int index) const { return index >= 0 && index < size(); }
    bool continuesWords(int index) const;

    void getRelatedLink(int index);
    void getAdjacentLink(int index);
    void getVocLink(int index, int minLength);
    void link(int index, const Candidates& candidates);
    // Drops the words at the unit that `drops` picks, and keeps what the conversion gave them.
    void dropWords(int index, const std::function<bool(const vocaInfo&)>& drops);

    superBase& base_;
    std::uint16_t flags_;
    std::vector<analysisUnit> units_;
    std::vector<Nodes> nodes_;
};

} // namespace kavel::engine
