// Laying a word over a run of units.
#include "engine/core/tables/word.h"

#include <algorithm>

namespace kavel::engine {

std::optional<vocaIndexInfo> vocaIndexInfo::match(const SpelledWord& word,
                                                  std::span<const Alternatives> units) {
    if (word.length != units.size())
        return std::nullopt;
    std::array<std::uint8_t, maxWordLength> alternatives{};
    // From the end, because the callers have picked the word by its first code.
    for (std::size_t i = units.size(); i-- > 0;) {
        const auto found = std::ranges::find(units[i], word.codes[i]);
        if (found == units[i].end())
            return std::nullopt;
        alternatives[i] = static_cast<std::uint8_t>(found - units[i].begin());
    }
    return vocaIndexInfo{word, alternatives, {}, WordClass::main, {}};
}

} // namespace kavel::engine
