// From the lines of the symbol table to pages of characters.
#include "control/windows/symbols/symbol_pages.h"

#include <algorithm>

namespace kavel {

SymbolPages::SymbolPages(const SymbolTable& table) {
    for (const SymbolCategory& category : table.categories) {
        if (category == SymbolCategory{} || pages_.size() == SymbolTable::maxPages)
            continue;
        std::vector<Big5Char> codes = shownSymbols(category);
        codes.resize(std::min(codes.size(), SymbolTable::maxSymbols));
        pages_.push_back({std::string(cutBetweenChars(category.name, maxNameBytes)), std::move(codes)});
    }
}

const SymbolPage& SymbolPages::symbolPage(int page) const {
    static const SymbolPage none;
    return page >= 0 && page < pageCount() ? pages_[page] : none;
}

std::optional<int> SymbolPages::findSymbolPage(Big5Char symbol) const {
    for (int page = 0; page < pageCount(); ++page) {
        if (std::ranges::count(pages_[page].codes, symbol) != 0)
            return page;
    }
    return std::nullopt;
}

} // namespace kavel
