#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;
using namespace std::string_view_literals;

TEST_CASE("a Cangjie code gives its characters, and a character its code") {
    const auto tables = TableFixture().cangjie("a", "日曰").cangjie("jd", "未宋朿").shape();
    const CangjieCentre& centre = tables->codes();

    CHECK(textOf(centre.getBlockBig5(centre.cCode("JD "), 1, 9)) == "宋朿");
    CHECK(centre.getBlockBig5(centre.cCode("jd"), 3, 9).empty());
    CHECK(centre.cCode("jj") == CodeIndex::none);
    CHECK(centre.ccode2str(centre.getBlockPhon("宋"_b5)) == "十木");
    CHECK(centre.getFreq("宋"_b5) == 3);
    CHECK(centre.nextSpWord("朿"_b5, "宋"_b5, 9) == "朿"_b5);
    CHECK(centre.nextSpWord("朿"_b5, "宋"_b5, 2) == "未"_b5);
    CHECK(textOf(centre.getBlockBig5(centre.key2code('?'), 0, 9)) == "？");

    for (const Big5Char unknown : {Big5Char{0x81, 0x40}, Big5Char{'a', 0}}) {
        CHECK(centre.getFreq(unknown) == CangjieCentre::rarestFrequency);
        CHECK(centre.getBlockPhon(unknown) == CodeIndex::none);
        CHECK(centre.codeText(unknown.memoryOrder()).empty());
    }
    CHECK(centre.isBreakCcode("。"_b5.memoryOrder()));
    CHECK_FALSE(centre.isBreakCcode("「"_b5.memoryOrder()));
    CHECK(centre.isSymbolCcode("「"_b5.memoryOrder()));
}

TEST_CASE("no code gets the number that means none") {
    std::vector<CangjieCentre::Filing> filings;
    for (int i = 0; i < 3000; ++i) {
        const std::string keys{'a', static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26 % 26),
                               static_cast<char>('a' + i / 676)};
        filings.push_back({Big5Char::fromOrdinal(i), str2cj25(keys)});
    }
    const CangjieCentre centre = CangjieCentre::parse(CangjieCentre(filings).serialize()).value();
    for (const auto& filing : filings)
        REQUIRE(centre.getBlockBig5(centre.c2Ccode(filing.code), 0, 9) == std::vector{filing.character});
}

TEST_CASE("a character that the dictionary lacks still stands for itself") {
    const auto tables = TableFixture().word("曰").shape();
    const UnitCode userDefined = Big5Char{0xFA, 0x40}.memoryOrder();
    const UnitCode unit[] = {userDefined, "日"_b5.memoryOrder(), "曰"_b5.memoryOrder()};
    Candidates candidates;
    tables->getMainChars(unit, candidates);
    CHECK(textOf(candidates) == "\xFA\x40 曰 ");
    CHECK(tables->existMainVoc(spelled("日")));
    CHECK_FALSE(tables->codes().joinsWords(userDefined));
}

TEST_CASE("a shape record holds its characters") {
    TableFiles files = TableFixture().word("乙七", "", {.baseWeight = 5, .lengthWeight = 6}).shapeFiles();
    const std::string_view file = asText(files["KAVEL.TAB"]);
    CHECK(file.substr(20, 10) == "\xFF\xFF\x0F\0\6\5乙七"sv);
    const std::size_t indexSize = 2 * (Big5Char::ordinalCount + 1);
    CHECK(file.size() == 30 + 4 * indexSize);
    CHECK(file.substr(30 + indexSize + 2 * "乙"_b5.ordinal(), 4) == "\0\0\1\0"sv);
}
