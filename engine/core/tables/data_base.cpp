// Looking words up in the main dictionary.
#include "engine/core/tables/data_base.h"

#include <algorithm>

namespace kavel::engine {

void dataBase::getMainChars(Alternatives unit, Candidates& out) const {
    const std::size_t sizeBefore = out.size();
    for (std::size_t first = 0; first < unit.size(); ++first) {
        gather({&unit, 1}, first, sizeBefore + maxCharCandidates, out);
        if (const Big5Char character = placeholderFor(unit[first]); character && out.size() == sizeBefore) {
            vocaIndexInfo& placeholder = out.emplace_back();
            placeholder.word.append(unit[first], character);
            placeholder.alternatives[0] = static_cast<std::uint8_t>(first);
        }
    }
}

void dataBase::getMainVocs(std::span<const Alternatives> units, Candidates& out) const {
    const std::size_t limit = out.size() + maxWordCandidates;
    for (std::size_t first = 0; !units.empty() && first < units[0].size(); ++first)
        gather(units, first, limit, out);
}

bool dataBase::existMainVoc(const SpelledWord& word) const {
    if (word.length == 1 && placeholderFor(word.codes[0]))
        return placeholderFor(word.codes[0]) == word.chars[0];
    const auto words = vocabulary_.wordsUnder(wordLayout().keyOf(word.codes[0]), word.length);
    return std::ranges::find(words, word, &MainWord::word) != words.end();
}

void dataBase::gather(std::span<const Alternatives> units, std::size_t first, std::size_t limit,
                      Candidates& out) const {
    const int key = wordLayout().keyOf(units[0][first]);
    for (const MainWord& entry : vocabulary_.wordsUnder(key, static_cast<int>(units.size()))) {
        if (out.size() >= limit)
            return;
        if (std::optional<vocaIndexInfo> candidate = vocaIndexInfo::match(entry.word, units)) {
            candidate->weights = entry.weights;
            candidate->readings = entry.readings;
            out.push_back(*candidate);
        }
    }
}

} // namespace kavel::engine
