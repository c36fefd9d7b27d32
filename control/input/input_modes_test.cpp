#include "control/input/cangjie_mode.h"
#include "control/input/line_fixture.h"
#include "control/input/phrase_mode.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

struct Case {
    std::string_view keys;
    std::string_view shown;
    std::string_view message = {};
};

void check(InputKind kind, std::initializer_list<Case> cases, int layout = 0) {
    for (const auto& [keys, shown, message] : cases) {
        CAPTURE(keys);
        LineFixture desk(kind);
        if (layout != 0)
            desk.useKeyboard(layout);
        desk.type(keys);
        CHECK(desk.shown() == shown);
        CHECK(desk.painted == shown);
        CHECK(desk.message == message);
    }
}

} // namespace

TEST_CASE("Zhuyin") {
    check(InputKind::zhuyin, {
                                 {"us3", "你"}, // a symbol that came too late
                                 {"sc", "ㄏ"},  // one in place of another
                                 {"su4", "ㄋㄧ", noSuchCharText},
                                 {"su=", "ㄋㄧ", wrongKeyText},
                                 {"suA", "ㄋㄧ", wrongKeyText},
                                 {"su3c\n", "你ㄏ", wrongKeyText}, // Enter waits for the character
                             });
    check(InputKind::zhuyin, {{"nefqjxl ", "妳中"}, {"q", "", wrongKeyText}}, layoutId::hsu);
    // 5 is a standard key, but types nothing here.
    check(InputKind::zhuyin, {{"ne3hz3", "你好"}, {"ne35", "你5"}}, layoutId::byLetterSound);
}

TEST_CASE("pinyin") {
    check(InputKind::pinyin, {
                                 {"ni3haof", "你好"},
                                 {"zhong1jhong zhk ", "中中張"},
                                 {"ni3,2", "你，2"},
                                 {"zho", "zho"},
                                 {"ni4", "ni", noSuchCharText},
                             });
}

TEST_CASE("a pinyin syllable that waits for a choice shows its tone") {
    for (const auto& [mapId, shown] : {std::pair{MapId::none, "zhong1"},
                                       {MapId::hanyu, "zh\xCB\x3Fng"},
                                       {MapId::tongyong, "jh\xCB\x3Fng"}}) {
        LineFixture desk(InputKind::pinyin);
        desk.expert = false;
        desk.options.mapId = mapId;
        desk.type("zhong1");
        CHECK(desk.shown() == shown);
    }
    LineFixture desk(InputKind::pinyin);
    desk.expert = false;
    desk.type("nif");
    CHECK(desk.shown() == "ni3");
}

TEST_CASE("Cangjie") {
    check(InputKind::cangjie, {
                                  {"onf vn", "你女弓"},
                                  {"a x", "日難"}, // X begins a code, though 日 shares its own
                                  {"a xyamb ", "日龜"},
                                  {"onf x", "你難"},
                                  {"hbpi ", "牠"}, // 的 is as near, but this engine ranks it lower
                                  {"knf ", "你"},  // 大 for 人
                                  {"vn xb ", "好龜"},
                                  {"a ,", "日，"},
                                  {"sssss ", "尸尸尸尸尸", noSuchCharText},
                                  {"sssss \n", "尸尸尸尸尸", wrongKeyText},
                                  {"sssss  ", "", noSuchCharText},
                                  {"sssss a", "", noSuchCharText},
                              });

    CHECK(similarKeys('O').starts_with("KOPJ"));
    CHECK(similarKeys('Z') == "MYWKOPJIFEVNHGLQDBSTCUAXR");
    for (const auto& [typed, other, near] :
         {std::tuple<std::string_view, std::string_view, bool>{"HAPI", "HAXI", true},
          {"HAPI", "HPI", true},
          {"XAAY", "XAABY", true},
          {"HAPI", "HXXI", false},
          {"HI", "HI", false},
          {"XAAY", "XABCY", false}, // one inner A, not two
          {"XBAY", "XABCY", false}}) {
        CAPTURE(typed);
        CAPTURE(other);
        CHECK(fuzzyCompare(typed, other) == near);
        CHECK(fuzzyCompare(other, typed) == near);
    }
}

TEST_CASE("Ctrl+Alt+X goes round the characters that share the focus's keys") {
    LineFixture desk(InputKind::cangjie);
    desk.type("a ");
    CHECK(desk.press('X', {.ctrl = true, .alt = true}));
    CHECK(desk.shown() == "曰");
    desk.press('X', {.ctrl = true, .alt = true});
    CHECK(desk.shown() == "日");
    desk.type("onf ");
    CHECK_FALSE(desk.press('X', {.ctrl = true, .alt = true}));
    CHECK(desk.shown() == "日你");

    // While a code is being typed, the focus stays as it is.
    LineFixture typing(InputKind::cangjie);
    typing.type("a o");
    CHECK_FALSE(typing.press('X', {.ctrl = true, .alt = true}));
    CHECK(typing.shown() == "日人");
}

TEST_CASE("Big5 codes") {
    check(InputKind::big5Code,
          {{"a440 a4", "一A4"}, {"a4g", "A4", wrongKeyText}, {"a44 ", "A44", wrongKeyText}, {"a4\n", ""}});
}

TEST_CASE("phrases") {
    check(InputKind::phrases, {{"hi ", "你好"}, {"hx", "h", wrongKeyText}});

    LineFixture desk(InputKind::phrases);
    desk.type("hi ad ");
    CHECK(desk.application == "你好台北\\n信義路");
    desk.type("t ");
    CHECK(desk.opened == "phrases t");

    desk.keyboardShown = true;
    desk.application.clear();
    desk.type("ta\b");
    CHECK(static_cast<PhraseMode&>(desk.line()).matchCount() == 2);
    desk.type(" 2");
    CHECK(desk.message == chooseOneText);
    CHECK(desk.application == "多謝");

    desk.options.autoPhrase = true;
    desk.application.clear();
    desk.type("tahish");
    CHECK(desk.application == "謝謝他的");
}
