// Reader and writer of the symbol table.
#include "support/formats/symbol_table.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view kanaPageName = "日文";
constexpr int kanaPages = 6;
constexpr int kanaPerPage = 28;
constexpr Big5Char firstKana = Big5Char::fromNumber(0xC6A5);

// 0 for a category that is not one of the kana's.
int kanaPageNumber(std::string_view name) {
    if (name.size() != kanaPageName.size() + 1 || !name.starts_with(kanaPageName))
        return 0;
    const int number = name.back() - '0';
    return number >= 1 && number <= kanaPages ? number : 0;
}

std::vector<Big5Char> kanaOfPage(int number) {
    const int first = firstKana.ordinal() + (number - 1) * kanaPerPage;
    std::vector<Big5Char> kana;
    for (int k = 0; k < kanaPerPage + (number == kanaPages ? 1 : 0); ++k)
        kana.push_back(Big5Char::fromOrdinal(first + k));
    return kana;
}

bool isLeftOut(Big5Char code) {
    return code.number() >= 0xC840 && code.number() <= 0xC8D3;
}

} // namespace

std::vector<Big5Char> shownSymbols(const SymbolCategory& category) {
    if (const int kanaPage = kanaPageNumber(category.name); kanaPage != 0)
        return kanaOfPage(kanaPage);
    std::vector<Big5Char> codes;
    for (const std::string& run : category.symbols) {
        for (const std::string_view character : splitChars(run)) {
            if (character.size() == 2 && !isLeftOut(Big5Char::at(character)))
                codes.push_back(Big5Char::at(character));
        }
    }
    return codes;
}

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
