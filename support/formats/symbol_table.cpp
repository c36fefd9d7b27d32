// Reader and writer of the symbol table.
#include "support/formats/symbol_table.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel {

SymbolCategory SymbolCategory::parse(std::string_view line) {
    const auto takePiece = [&] {
        const std::string piece(line.substr(0, line.find(' ')));
        line.remove_prefix(std::min(piece.size() + 1, line.size()));
        return piece;
    };
    SymbolCategory category{takePiece(), {}};
    while (!line.empty()) {
        if (std::string symbol = takePiece(); !symbol.empty())
            category.symbols.push_back(std::move(symbol));
    }
    return category;
}

SymbolTable SymbolTable::parse(std::string_view text) {
    SymbolTable table;
    for (const std::string_view line : splitLines(text))
        table.categories.push_back(SymbolCategory::parse(line));
    return table;
}

std::string SymbolTable::serialize() const {
    std::string text;
    for (const SymbolCategory& category : categories) {
        text += category.name;
        for (const std::string& symbol : category.symbols)
            text += symbol.empty() ? "" : "  " + symbol;
        text += "\r\n";
    }
    return text;
}

} // namespace kavel
