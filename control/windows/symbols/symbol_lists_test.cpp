#include "control/windows/symbols/frequent_symbols.h"
#include "control/windows/symbols/symbol_pages.h"
#include "tests/support/test.h"

using namespace kavel;

namespace {

SymbolPages pagesOf(const std::string& file) {
    return SymbolPages(SymbolTable::parse(file));
}

std::string textOf(const std::vector<Big5Char>& symbols) {
    std::string text;
    for (const Big5Char symbol : symbols)
        text += symbol.text();
    return text;
}

} // namespace

TEST_CASE("a line is a page of whole characters, with or without blanks between them") {
    const SymbolPages pages = pagesOf("圖  ○△ ☆ x \xC8\x40 \xA1\r\n\r\n很長的名字 ☆◎\n");
    REQUIRE(pages.pageCount() == 2);
    CHECK(pages.symbolPage(0).name == "圖");
    CHECK(textOf(pages.symbolPage(0).codes) == "○△☆");
    CHECK(pages.symbolPage(1).name == "很長的");
    CHECK(pages.symbolPage(2).codes.empty());
    CHECK(pages.findSymbolPage("☆"_b5) == 0);
    CHECK(pages.findSymbolPage("◎"_b5) == 1);
    CHECK_FALSE(pages.findSymbolPage("※"_b5));
}

TEST_CASE("no more than twenty pages of 120 symbols are read") {
    std::string line = "多 ", file;
    for (int i = 0; i < 121; ++i)
        line += "○";
    for (int i = 0; i < 21; ++i)
        file += line + "\n\n";
    const SymbolPages pages = pagesOf(file);
    CHECK(pages.pageCount() == 20);
    CHECK(pages.symbolPage(19).codes.size() == 120);
}

TEST_CASE("the kana's pages run on through the gaps of the code") {
    const SymbolPages pages = pagesOf("日文1 ○\n日文4\n日文6\n日文7 ○");
    CHECK(pages.symbolPage(0).codes.size() == 28);
    CHECK(pages.symbolPage(0).codes.front().number() == 0xC6A5);
    CHECK(pages.symbolPage(1).codes.at(5).number() == 0xC6FE);
    CHECK(pages.symbolPage(1).codes.at(6).number() == 0xC740);
    CHECK(pages.symbolPage(2).codes.back().number() == 0xC7B0);
    CHECK(textOf(pages.symbolPage(3).codes) == "○");
}

TEST_CASE("a frequent symbol keeps its place until sixteen newer ones push it out") {
    FrequentSymbols list = FrequentSymbols::parse("○,  △x, a☆, ,\xA1");
    CHECK_FALSE(list.add("△"_b5));
    CHECK(list.add("※"_b5));
    CHECK(list.serialize() == "※, ○, △");
    for (int i = 0; i < 14; ++i)
        list.add(Big5Char::fromOrdinal(i + 1));
    CHECK(list.symbols.size() == 16);
    CHECK(list.symbols.back() == "○"_b5);
    CHECK(FrequentSymbols::parse(list.serialize() + ", ☆").symbols == list.symbols);
}
