// What the code tables of both engines work out in the same way.
#include "engine/core/tables/code_centre.h"

#include "support/formats/dic_line.h"

#include <algorithm>

namespace kavel::engine {

std::optional<SpelledWord> ph2b5Center::makeWord(const UnitCode* codes, std::string_view text,
                                                 int length) const {
    if (length < 1 || length > maxWordLength)
        return std::nullopt;
    SpelledWord word;
    for (int i = 0; i < length; ++i) {
        const Big5Char character = Big5Char::at(text, 2 * i);
        if (!isWordCharacter(character))
            return std::nullopt;
        const std::optional<UnitCode> code = codeInWord(codes, i, character);
        if (!code)
            return std::nullopt;
        word.append(*code, character);
    }
    return word;
}

int ph2b5Center::radixFor(int codeCount) {
    constexpr int maxRadix = 512;
    return std::min(0x10000 / std::max(codeCount, 1), maxRadix);
}

} // namespace kavel::engine
