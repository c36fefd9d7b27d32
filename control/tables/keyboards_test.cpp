#include "control/tables/key_symbols.h"
#include "control/tables/zhuyin_layouts.h"
#include "support/text/cangjie.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("keys go between keyboards by their symbols") {
    const KeyboardLayout layout;
    CHECK(layout.toStandardKey(layoutId::byRows, 'q') == 'r');
    CHECK(layout.toStandardKey(layoutId::byRows, '#') == '#');
    CHECK(layout.toStandardKey(layoutId::hsu, 'b') == 'b');
    for (const int id :
         {layoutId::byLetterSound, layoutId::byRows, layoutId::shiftedColumns, layoutId::byPinyin}) {
        std::string standard, own;
        for (const char key : layout.keyOrder(id))
            standard += layout.toStandardKey(id, key);
        for (const char key : standardKeyOrder)
            own += layout.fromStandardKey(id, key);
        CHECK(standard == standardKeyOrder);
        CHECK(own == layout.keyOrder(id));
    }
    CHECK(layout.fromStandardKey(layoutId::byRows, 'r') == 'q');
    CHECK(layout.fromStandardKey(layoutId::byRows, '#') == '#');
    CHECK(standardKeysToHsu("18#") == "by#");
    CHECK(hsuKeysToStandard("ba d") == "1o ");
    CHECK_FALSE(hsuKeysToStandard("bQ"));
}

TEST_CASE("the user's keyboard, with and without its file") {
    const test::TempFolder folder;
    const std::string file = folder / userKeyFileName;
    for (const char* damaged : {"", "xy\r\nz"}) {
        if (*damaged)
            test::writeText(file, damaged);
        KeyboardLayout layout;
        layout.select(layoutId::userDefined, file);
        CHECK(layout.keyOrder() == standardKeyOrder);
        CHECK_FALSE(readKeyOrder(file));
        CHECK_FALSE(userKeysToZhuyin("ba", readKeyOrder(file)));
        CHECK(standardKeysToUser("184", readKeyOrder(file)) == "bak");
    }

    KeyboardLayout layout;
    test::writeText(file, "xy" + std::string(standardKeyOrder.substr(2)) + "\r\nz");
    layout.select(layoutId::userDefined, file);
    CHECK(layout.toStandardKey(layout.current(), 'y') == 'q');
    CHECK(standardKeysToUser("1qa", readKeyOrder(file)) == "xya");
    CHECK(userKeysToZhuyin(" ", readKeyOrder(file)) == " ");
}

TEST_CASE("the characters on the keys") {
    CHECK(stdkey2PhStrz("su3?#") == "ㄋㄧˇ？  ");
    CHECK(zhuyinToKeys("ㄉㄜ˙一") == "2k7 ");
    CHECK(keysToCodes("ONF*") == "人弓火＊");
    CHECK(radicalsToKeys("難重") == "XZ");
    CHECK(fullWidthPunct('\'') == "、"_b5);
    CHECK_FALSE(fullWidthPunct('a'));
    CHECK(fullWidthChar('A', false) == "ａ"_b5);
    CHECK(fullWidthChar('z', true) == "Ｚ"_b5);
    CHECK(fullWidthChar(' ', true) == "　"_b5);
    CHECK(toShiftedKey('`') == '~');
}
