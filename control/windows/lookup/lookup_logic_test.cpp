#include "control/windows/lookup/key_map_text.h"
#include "control/windows/lookup/lookup_grid.h"
#include "control/windows/lookup/stroke_lookup.h"
#include "support/text/marked_vowels.h"
#include "tests/support/test.h"

using namespace kavel;

namespace {

std::vector<Big5Char> characters(int count) {
    std::vector<Big5Char> result;
    for (int i = 0; i < count; ++i)
        result.push_back(Big5Char::fromOrdinal("一"_b5.ordinal() + i));
    return result;
}

LookupGrid gridOf(int rows, int selected = 0) {
    return LookupGrid(std::vector<CandidateRow>(rows, {"", {}, characters(17)}), selected);
}

} // namespace

TEST_CASE("the cursor keys page through twenty rows") {
    using namespace keycode;
    const struct {
        int from;
        std::uint16_t key;
        int to, pageStart;
    } cases[] = {
        {0, up, 0, 0},       {8, up, 7, 0},          {7, down, 8, 8},        {19, down, 19, 16},
        {0, pageDown, 8, 8}, {14, pageDown, 19, 16}, {16, pageDown, 19, 16}, {17, pageUp, 9, 8},
        {5, pageUp, 0, 0},   {11, home, 8, 8},       {9, end, 15, 8},        {16, end, 19, 16},
    };
    for (const auto& [from, key, to, pageStart] : cases) {
        LookupGrid grid = gridOf(20, from);
        CHECK(grid.move(key));
        CHECK(std::pair(grid.selectedRow(), grid.pageStart()) == std::pair(to, pageStart));
    }
    CHECK(gridOf(600).rowCount() == 0);
    CHECK_FALSE(gridOf(16, 8).hasNextPage());
}

TEST_CASE("each row scrolls by itself, and stops at its ends") {
    LookupGrid grid = gridOf(2);
    grid.move(keycode::left);
    for (int i = 0; i < 3; ++i)
        grid.move(keycode::right);
    CHECK(grid.item(0, 0) == characters(17).back());
    CHECK_FALSE(grid.item(0, 1));
    CHECK(grid.item(1, 0) == "一"_b5);
}

TEST_CASE("the engine's selection keys come before the letters") {
    CHECK(columnOfKey('3', "12345678") == 2);
    CHECK(columnOfKey('z', "12345678") == 4);
    CHECK(columnOfKey('a', "qwertyua") == 7);
    CHECK_FALSE(columnOfKey('9', "123456789"));
}

TEST_CASE("stroke groups fill rows of eight, headed at their start and at the top of a page") {
    StrokeLookup::Groups groups(10);
    groups[2] = characters(49);
    groups[9] = characters(17);
    std::string outline;
    for (const CandidateRow& row : strokeRows(groups, {}))
        outline += row.label + std::to_string(row.characters.size()) + ' ';
    CHECK(outline == "３劃8 8 8 8 8 8 1 10劃8 10劃8 1 ");
}

TEST_CASE("a stroke library's codes are split into its groups, and no further than they go") {
    const std::uint16_t codes[] = {0xA46B, 0xA66E, 0xC940};
    const Big5Char nu = "女"_b5, hao = "好"_b5, yi = "乂"_b5;
    const struct {
        std::vector<std::int16_t> counts;
        StrokeLookup::Groups groups;
    } cases[] = {
        {{0, 0, 1, 0, 0, 1, -1, 1}, {{}, {}, {nu}, {}, {}, {hao}}},
        {{1, 5, 4}, {{nu}, {hao, yi}}},
        {{-1}, {}},
        {{0, 0}, {}},
    };
    for (const auto& [counts, groups] : cases)
        CHECK(groupsOfCodes(codes, counts) == groups);
}

TEST_CASE("the standard base leaves the rare characters out") {
    const test::TempFolder folder;
    const Pcode14 hao = parseSyllable("ㄏㄠˇ");
    StrokeLookup strokes;
    CHECK_FALSE(strokes.init(folder / "strokes"));
    const StrokeTable table{{{hao, "好"_b5, 2}, {hao.withTone(Tone::fourth), "號"_b5, 1}, {hao, "乂"_b5, 2}}};
    test::writeText(folder / "strokes", asText(table.serialize()));
    REQUIRE(strokes.init(folder / "strokes"));
    CHECK(strokes.lookup(hao) == StrokeLookup::Groups{{}, {"好"_b5, "乂"_b5}});
    strokes.setMode(StrokeBase::standard);
    CHECK(strokes.lookup(hao) == StrokeLookup::Groups{{}, {"好"_b5}});
}

TEST_CASE("a character in each code") {
    const Pcode14 zhong = parseSyllable("ㄓㄨㄥˇ");
    const std::string markedO = markedVowelCode(markedVowels.find(u'ǒ')).text();
    CHECK(syllableInCode(zhong, MapId::zhuyin) == "ㄓㄨㄥˇ");
    CHECK(syllableInCode(zhong, MapId::tongyong) == "jh" + markedO + "ng");
    CHECK(syllableInCode(zhong, MapId::hanyu) == "zh" + markedO + "ng");

    std::vector<unsigned> dots;
    for (const char cell : syllableInCode(zhong, MapId::braille))
        dots.push_back(brailleDots(cell));
    CHECK(dots == std::vector<unsigned>{0b000001, 0b101111, 0b001000}); // 1, 12346, 4

    CHECK(radicalsOfCode("VND") == "女弓木");
    CHECK(radicalsOfCode("XYMI").empty());
    CHECK(withPlainTone("ㄏㄠˇ") == "ㄏㄠ3");
    CHECK(withPlainTone("ㄉㄜ˙") == "ㄉㄜ.");
    CHECK(readingsOfKeys("cl3 vu/6").back() == parseSyllable("ㄒㄧㄥˊ"));
}
