#include "tools/charpalette/palette.h"

#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("an import adds the names that were not there before it") {
    Palette palette(SymbolTable::parse("甲 ○\n乙 △\n丙 ☆"));
    palette.remove(1);
    const auto result = palette.import("甲 ●\r\n\r\n丁 ◇\r\n丁 ◆\r\n 丙 ★\r\n");
    CHECK(result.added == 3);
    CHECK(result.overlaps == std::vector<std::string>{"甲 ●"});
    CHECK(palette.rows()[1].number == 3);
    CHECK(palette.rows()[2].number == 3);

    palette.setSymbols(3, {"", "□", ""}); // the second of two rows with one name
    CHECK(palette.table().serialize() == "甲  ○\r\n丙  ☆\r\n丁  ◇\r\n丁  □\r\n丙  ★\r\n");
}

TEST_CASE("what the control centre cannot show is kept, and noticed") {
    Palette palette(SymbolTable::parse(std::string(30, '\n')));
    palette.setSymbols(0, std::vector<std::string>(120, "○"));
    CHECK_FALSE(palette.exceedsLimits());
    palette.setSymbols(0, std::vector<std::string>(121, "○"));
    CHECK(palette.exceedsLimits());
    CHECK(palette.table().categories[0].symbols.size() == 121);
}

TEST_CASE("the rows hold what the control centre shows: the kana, and whole characters that fonts agree on") {
    Palette palette(SymbolTable::parse("日文1\r\n數字  ⅠⅡ x \xC8\x40  Ⅴ\r\n"));
    palette.import("日文6\r\n");
    const auto& rows = palette.rows();
    REQUIRE(rows.size() == 3);
    CHECK(rows[0].category.symbols.size() == 28);
    CHECK(rows[0].category.symbols.front() == "\xC6\xA5");
    CHECK(rows[1].category.symbols == std::vector<std::string>{"Ⅰ", "Ⅱ", "Ⅴ"});
    CHECK(rows[2].category.symbols.size() == 29);
}
