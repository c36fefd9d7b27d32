// Adding, changing and importing categories of symbols.
#include "tools/charpalette/palette.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel {

Palette::Palette(const SymbolTable& table) {
    for (const SymbolCategory& category : table.categories)
        add(category);
}

std::size_t Palette::mostSymbols() const {
    std::size_t most = 0;
    for (const Row& row : rows_)
        most = std::max(most, row.category.symbols.size());
    return most;
}

SymbolTable Palette::table() const {
    SymbolTable table;
    for (const Row& row : rows_)
        table.categories.push_back(row.category);
    return table;
}

bool Palette::exceedsLimits() const {
    const std::size_t blankLines = std::ranges::count(rows_, SymbolCategory{}, &Row::category);
    return rows_.size() - blankLines > SymbolTable::maxPages || mostSymbols() > SymbolTable::maxSymbols;
}

void Palette::add(SymbolCategory category) {
    std::vector<std::string> symbols;
    for (const Big5Char symbol : shownSymbols(category))
        symbols.push_back(symbol.text());
    category.symbols = std::move(symbols);
    rows_.push_back({static_cast<int>(rows_.size()) + 1, std::move(category)});
}

void Palette::remove(std::size_t row) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

void Palette::setSymbols(std::size_t row, std::vector<std::string> symbols) {
    while (!symbols.empty() && symbols.back().empty())
        symbols.pop_back();
    rows_.at(row).category.symbols = std::move(symbols);
}

Palette::ImportResult Palette::import(std::string_view text) {
    const SymbolTable before = table();
    ImportResult result;
    for (const std::string_view line : splitLines(text)) {
        if (trimBlanks(line).empty())
            continue;
        if (std::ranges::count(before.categories, SymbolCategory::parse(line).name, &SymbolCategory::name)) {
            result.overlaps.emplace_back(line);
        } else {
            add(SymbolCategory::parse(trimBlanks(line)));
            ++result.added;
        }
    }
    return result;
}

} // namespace kavel
