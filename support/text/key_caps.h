// A set of keys and the double-byte character on each.
#pragma once

#include "support/text/big5.h"

#include <string>
#include <string_view>

namespace kavel {

struct KeyCaps {
    std::string_view keys;
    std::string_view characters; // two bytes for each key

    constexpr bool isComplete() const { return characters.size() == 2 * keys.size(); }

    // No character for another key.
    constexpr Big5Char characterOf(char key) const {
        const std::size_t index = keys.find(key);
        return index == std::string_view::npos ? Big5Char{} : Big5Char::at(characters, 2 * index);
    }
    // NUL for another character.
    constexpr char keyOf(Big5Char character) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (Big5Char::at(characters, 2 * i) == character)
                return keys[i];
        }
        return '\0';
    }

    // For showing typed keys and reading them back: what is not in the set becomes blanks.
    constexpr Big5Char shown(char key) const {
        const Big5Char character = characterOf(key);
        return character ? character : Big5Char{' ', ' '};
    }
    std::string shown(std::string_view typedKeys) const;
    std::string typed(std::string_view shownText) const;
};

} // namespace kavel
