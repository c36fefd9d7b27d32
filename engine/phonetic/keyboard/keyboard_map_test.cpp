#include "engine/phonetic/keyboard/keyboard_map.h"

#include "tests/support/test.h"

using namespace kavel;

namespace {

keyboardMap mapOf(KeyboardMethod method, const std::string& standardMap = "",
                  const std::string& folder = "") {
    keyboardMap map;
    REQUIRE(map.setKeyboardMethod(static_cast<int>(method), standardMap, folder));
    return map;
}

struct Typing {
    std::string_view keys;
    std::string_view zhuyin;
    bool endsSyllable;
};

void checkTyping(const keyboardMap& map, std::initializer_list<Typing> cases) {
    for (const Typing& typing : cases) {
        CAPTURE(typing.keys);
        CHECK(map.keyToFullStrz(typing.keys) == typing.zhuyin);
        CHECK(map.isFullKeyString(typing.keys, static_cast<int>(typing.keys.size()) - 1) ==
              typing.endsSyllable);
    }
}

} // namespace

TEST_CASE("the standard keyboard") {
    checkTyping(keyboardMap(), {{"su3", "ㄋㄧˇ", true},
                                {"2k7", "ㄉㄜ˙", true},
                                {"wu0 ", "ㄊㄧㄢ", true},
                                {"wu", "ㄊㄧ", false},
                                {"us", "", false},
                                {"s=3", "", true},
                                {"", "", false}});
}

TEST_CASE("another key order comes from a file, or in place of its name") {
    const std::string order = "1234567890-qwertyuiopfghjkl;zxcvbnasd/ m,.";
    const test::TempFolder folder;
    test::writeText(folder / "map", order + "\r\n");
    test::writeText(folder / "short", "abc");
    checkTyping(mapOf(KeyboardMethod::standard, folder / "map"), {{"7a,", "ㄋㄧˇ", true}});
    CHECK(mapOf(KeyboardMethod::standard, order).keyString() == order);
    CHECK(mapOf(KeyboardMethod::standard, folder / "short").keyString() == standardKeyOrder);
    CHECK(mapOf(KeyboardMethod::standard, std::string(keyOrderSize, 'x')).keyString() == standardKeyOrder);
}

TEST_CASE("the letter keyboard") {
    checkTyping(mapOf(KeyboardMethod::letters), {{"ce", "ㄒㄧ", false},
                                                 {"cj", "ㄕˋ", true},
                                                 {"ge", "ㄐㄧ", false},
                                                 {"jud", "ㄐㄩˊ", true},
                                                 {"jxl ", "ㄓㄨㄥ", true},
                                                 {"lj", "ㄦˋ", true},
                                                 {"lldf", "", true},
                                                 {"m", "ㄢ", false},
                                                 {"mys", "ㄇㄚ˙", true},
                                                 {"vue ", "ㄑㄩㄝ", true},
                                                 {"hwf", "ㄏㄠˇ", true},
                                                 {"d", "ㄉ", false},
                                                 {"gd", "ㄜˊ", true},
                                                 {"q", "", false}});
}

TEST_CASE("the two pinyin decoders") {
    keyboardMap map = mapOf(KeyboardMethod::pinyin);
    for (const bool second : {false, true}) {
        map.setPinyinMethod(second);
        checkTyping(map, {{"ni3", "ㄋㄧˇ", true},
                          {"ci ", "ㄘ", true},
                          {"lvj", "ㄌㄩˋ", true},
                          {"des", "ㄉㄜ˙", true},
                          {"zhuang", "ㄓㄨㄤ", false},
                          {"s", "ㄙ", false},
                          {"jhong4", second ? "ㄓㄨㄥˋ" : "", true}});
    }
    CHECK(map.selectionKeys() == "ASDFGHJKL");
}

TEST_CASE("the user's keyboard tries the symbols of each key in turn") {
    const test::TempFolder folder;
    test::writeText(folder / userKeyFileName, std::string(defaultUserKeyOrder) + "\r\n");
    checkTyping(mapOf(KeyboardMethod::userDefined, "", folder.path()), {{"ba", "ㄅㄚ", false},
                                                                        {"bad", "ㄅㄚ˙", true},
                                                                        {"mak", "ㄇㄚˋ", true},
                                                                        {"ge", "ㄐㄧ", false},
                                                                        {"gxl ", "ㄓㄨㄥ", true},
                                                                        {"d", "ㄉ", false},
                                                                        {"m", "ㄢ", false},
                                                                        {"bk", "", true},
                                                                        {"#", "", false}});
}

TEST_CASE("the user's keyboard is refused without a usable file, and the method in use stays") {
    const test::TempFolder folder;
    const std::string file = folder / userKeyFileName;
    const std::string damaged[] = {"", "bpmfd", std::string(defaultUserKeyOrder.substr(1)),
                                   "bpmfdtnlvkhgvcgycjqwsaorwi\x01zpmntlhexud fjk",
                                   "bpmfdtnlvkhgvcgycjqwsaorw\xa4\x40zpmntlhexud fjk"};
    keyboardMap map = mapOf(KeyboardMethod::standard);
    CHECK_FALSE(map.setKeyboardMethod(static_cast<int>(KeyboardMethod::userDefined), "", folder.path()));
    for (const std::string& text : damaged) {
        CAPTURE(text);
        test::writeText(file, text);
        CHECK_FALSE(map.setKeyboardMethod(static_cast<int>(KeyboardMethod::userDefined), "", folder.path()));
        CHECK(map.method() == KeyboardMethod::standard);
        checkTyping(map, {{"su3", "ㄋㄧˇ", true}});
    }

    // What follows the keys on their line is no part of them.
    for (const char* after : {" ", "x\r\n", "\t; mine"}) {
        CAPTURE(std::string(after));
        test::writeText(file, std::string(defaultUserKeyOrder) + after);
        CHECK(map.setKeyboardMethod(static_cast<int>(KeyboardMethod::userDefined), "", folder.path()));
        checkTyping(map, {{"mak", "ㄇㄚˋ", true}});
    }
}

TEST_CASE("an unknown method decodes nothing") {
    keyboardMap map;
    CHECK_FALSE(map.setKeyboardMethod(3, "", ""));
    checkTyping(map, {{"su3", "", false}});
}
