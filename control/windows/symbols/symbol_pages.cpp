// From the lines of the symbol table to pages of characters.
#include "control/windows/symbols/symbol_pages.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view kanaPageName = "日文";
constexpr int kanaPages = 6;
constexpr int kanaPerPage = 28;
constexpr Big5Char firstKana = Big5Char::fromNumber(0xC6A5);

// 0 for a page that is not one of the kana's.
int kanaPageNumber(std::string_view name) {
    if (name.size() != kanaPageName.size() + 1 || !name.starts_with(kanaPageName))
        return 0;
    const int number = name.back() - '0';
    return number >= 1 && number <= kanaPages ? number : 0;
}

// Code page 950 has no kana, so no editor could have put them into the file.
std::vector<Big5Char> kanaOfPage(int number) {
    const int first = firstKana.ordinal() + (number - 1) * kanaPerPage;
    std::vector<Big5Char> kana;
    for (int k = 0; k < kanaPerPage + (number == kanaPages ? 1 : 0); ++k)
        kana.push_back(Big5Char::fromOrdinal(first + k));
    return kana;
}

// No font agrees with another on what these are.
bool isLeftOut(Big5Char code) {
    return code.number() >= 0xC840 && code.number() <= 0xC8D3;
}

std::vector<Big5Char> codesOf(const SymbolCategory& category) {
    std::vector<Big5Char> codes;
    for (const std::string& run : category.symbols) {
        for (const std::string_view character : splitChars(run)) {
            if (character.size() == 2 && codes.size() < SymbolTable::maxSymbols)
                codes.push_back(Big5Char::at(character));
        }
    }
    std::erase_if(codes, isLeftOut);
    return codes;
}

} // namespace

SymbolPages::SymbolPages(const SymbolTable& table) {
    for (const SymbolCategory& category : table.categories) {
        if (category == SymbolCategory{} || pages_.size() == SymbolTable::maxPages)
            continue;
        const int kanaPage = kanaPageNumber(category.name);
        pages_.push_back({std::string(cutBetweenChars(category.name, maxNameBytes)),
                          kanaPage != 0 ? kanaOfPage(kanaPage) : codesOf(category)});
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
