// Looking words up in the main dictionary.
#include "engine/core/tables/data_base.h"

#include <algorithm>

namespace kavel::engine {

void dataBase::getMainChars(Alternatives unit, Candidates& out) const {
    const std::size_t sizeBefore = out.size();
    for (std::size_t first = 0; first < unit.size(); ++first) {
        vocabulary_.gather(unit[first], {&unit, 1}, wordLayout(), sizeBefore + maxCharCandidates, out);
        if (const Big5Char character = placeholderFor(unit[first]); character && out.size() == sizeBefore) {
            vocaIndexInfo& placeholder = out.emplace_back();
            placeholder.word.append(unit[first], character);
            placeholder.alternatives[0] = static_cast<std::uint8_t>(first);
        }
    }
}

void dataBase::getMainVocs(std::span<const Alternatives> units, Candidates& out) const {
    if (units.empty())
        return;
    const std::size_t limit = out.size() + maxWordCandidates;
    for (const UnitCode first : units[0])
        vocabulary_.gather(first, units, wordLayout(), limit, out);
}

bool dataBase::existMainVoc(const SpelledWord& word) const {
    std::vector<Alternatives> units;
    for (int i = 0; i < word.length; ++i)
        units.emplace_back(&word.codes[i], 1);
    Candidates candidates;
    if (word.length == 1)
        getMainChars(units[0], candidates);
    else
        getMainVocs(units, candidates);
    return std::ranges::count(candidates, word, &vocaIndexInfo::word) != 0;
}

} // namespace kavel::engine
