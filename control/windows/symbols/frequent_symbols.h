// The symbols that the user has chosen lately, as the setting FqSymb holds them: "○, △, ☆".
#pragma once

#include "support/text/big5.h"

namespace kavel {

struct FrequentSymbols {
    static constexpr std::size_t maxCount = 16;

    std::vector<Big5Char> symbols; // the newest first

    static FrequentSymbols parse(std::string_view text);
    std::string serialize() const;

    // False for a symbol that is there already, which keeps its place and so its key.
    bool add(Big5Char symbol);
};

} // namespace kavel
