// Keeping the list of frequent symbols.
#include "control/windows/symbols/frequent_symbols.h"

#include <algorithm>

namespace kavel {

FrequentSymbols FrequentSymbols::parse(std::string_view text) {
    FrequentSymbols list;
    while (!text.empty() && list.symbols.size() < maxCount) {
        const std::size_t end = std::min(text.find(','), text.size());
        if (const std::string_view item = trimBlanks(text.substr(0, end)); charLength(item) == 2)
            list.symbols.push_back(Big5Char::at(item));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return list;
}

std::string FrequentSymbols::serialize() const {
    std::string text;
    for (const Big5Char symbol : symbols)
        text += (text.empty() ? "" : ", ") + symbol.text();
    return text;
}

bool FrequentSymbols::add(Big5Char symbol) {
    if (std::ranges::count(symbols, symbol) != 0)
        return false;
    symbols.insert(symbols.begin(), symbol);
    symbols.resize(std::min(symbols.size(), maxCount));
    return true;
}

} // namespace kavel
