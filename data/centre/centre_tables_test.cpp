#include "control/tables/descriptors.h"
#include "control/tables/zhuyin_layouts.h"
#include "engine/phonetic/keyboard/keyboard_map.h"
#include "support/formats/big5_tables.h"
#include "support/text/syllables.h"
#include "tests/support/test.h"

using namespace kavel;

namespace {

template <typename Table>
Table loaded() {
    Table table;
    REQUIRE(table.load(KAVEL_TABLES_DIR) == TableStatus::loaded);
    return table;
}

template <typename Table>
Table parsed() {
    return Table::parse(asBytes(test::fileText(std::string(KAVEL_TABLES_DIR "/") + Table::fileName))).value();
}

Big5Char firstOf(tblBase&& table, std::string_view keys) {
    table.lookup(keys, Match::exact);
    return table.itemCode(0);
}

} // namespace

TEST_CASE("keys find the commonest character, and a character its usual keys") {
    CHECK(firstOf(loaded<PhTable>(), "su3") == "你"_b5);
    CHECK(firstOf(loaded<PhTable>(), "u ") == "一"_b5);
    CHECK(firstOf(loaded<PhTable>(), "1 ") == "ㄅ"_b5);
    CHECK(firstOf(loaded<PyTable>(), "nv3") == "女"_b5);
    CHECK(firstOf(loaded<PyTable>(), "de5") == "的"_b5);
    CHECK(firstOf(loaded<CjTable>(), "onf") == "你"_b5);
    CHECK(firstOf(loaded<CjExtTable>(), "onf") == tblBase::noItem);
    CHECK(loaded<PhTable>().findKeys("好"_b5) == "cl3");
    CHECK(loaded<PyTable>().findKeys("行"_b5) == "xing2");
}

TEST_CASE("the engine reads the keys of both phonetic tables as syllables that the user's keyboard allows") {
    keyboardMap pinyin;
    REQUIRE(pinyin.setKeyboardMethod(static_cast<int>(KeyboardMethod::pinyin), "", ""));
    const auto pinyinTable = loaded<PyTable>();
    const auto zhuyinTable = loaded<PhTable>();
    std::string refused;
    for (const TableEntry& entry : pinyinTable.entries())
        refused += takesTone(pinyin.keysToPcode(entry.keys)) ? "" : entry.keys + " ";
    for (const TableEntry& entry : zhuyinTable.entries())
        refused += takesTone(syllableOfKeys(entry.keys)) || Big5Char::at(entry.text).isSymbol()
                       ? ""
                       : entry.keys + " ";
    CHECK(refused == "");
}

TEST_CASE("the per-character tables") {
    CHECK(parsed<b5Base>().pcode("好"_b5) == parseSyllable("ㄏㄠˇ"));
    CHECK(parsed<gbInfTbl>().convertText(parsed<b5Base>().toGB("國語，", true)) == "國語，");
    CHECK(parsed<b5UniTbl>().lookup("許"_b5) == char16_t{0x8A31});
    CHECK(parsed<b5UniTbl>().lookup(Big5Char::fromNumber(0xCB80)) == char16_t{0xF3}); // o with an acute
    CHECK(parsed<phoneticTbl>().lookup("好"_b5) == "cl3 cl4 ");
    CHECK(userKeysToZhuyin("nej", readKeyOrder(KAVEL_TABLES_DIR "/Keydef")) == "ㄋㄧˇ");
}
