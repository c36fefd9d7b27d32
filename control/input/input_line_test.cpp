#include "control/input/line_fixture.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

TEST_CASE("the typed keys stand at the cursor until a tone makes a character of them") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("cl3");
    desk.press(keycode::home);
    desk.type("su");
    CHECK(desk.shown() == "ㄋㄧ好");
    CHECK(desk.line().image().caretCell == 4);

    desk.type("\n");
    desk.press(keycode::end);
    CHECK(desk.application == "");
    desk.type("3\n");
    CHECK(desk.application == "你好");
    CHECK(desk.line().isEmpty());
}

TEST_CASE("editing keys work on the keys first, then on the line, then on the application") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("su3cl35j/ su\b");
    CHECK(desk.shown() == "你好中ㄋ");
    desk.press(keycode::escape);
    CHECK(desk.line().clickToCaret(3));
    CHECK(desk.line().charAtCursor() == "好"_b5);
    desk.press(keycode::del);
    desk.type("\b");
    CHECK(desk.shown() == "中");

    desk.press(keycode::tab);
    CHECK(desk.engine.wordBreaks == 1);
    desk.press(keycode::left, {.shift = true});
    CHECK(desk.opened == "lookup");
    desk.press(keycode::down);
    CHECK(desk.opened == "picker");

    desk.press(keycode::right);
    desk.type("\b\b");
    CHECK(desk.application == "\b");
    CHECK_FALSE(desk.press(keycode::down));
}

TEST_CASE("a key that is no code key is a digit, punctuation or a letter") {
    struct Case {
        int layout;
        std::string_view keys, received;
    };
    for (const auto& [layout, keys, received] : {
             Case{layoutId::standard, "su3<cl3?\n", "你，好？"},
             Case{layoutId::standard, "Asu3B\n", "A你B"},
             Case{layoutId::hsu, "nef,hwf.<\n", "你，好。＜"},
             Case{layoutId::hsu, "1,000.5/2", "1,000.5/2"},
             Case{layoutId::hsu, "1A,\n", "1A，"},
             Case{layoutId::hsu, "1nef,\n", "1你，"},
         }) {
        LineFixture desk(InputKind::zhuyin);
        desk.useKeyboard(layout);
        desk.type(keys);
        CHECK(desk.application == received);
    }

    LineFixture desk(InputKind::zhuyin);
    desk.press(keycode::keypad | '5');
    desk.press(keycode::keypad | '.');
    CHECK(desk.application == "5.");
}

TEST_CASE("English mode, and full width") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("su3cl");
    desk.press(keycode::capsLock);
    CHECK(desk.application == "你");

    desk.options.chinese = false;
    desk.options.capsLock = true;
    desk.type("hI, ");
    desk.options.caseSwap = true;
    desk.type("A");
    desk.options.fullWidth = true;
    desk.type("hI 1\n");
    CHECK(desk.application == "你Hi, AＨｉ　１");

    desk.options = {.fullWidth = true, .layout = {}};
    desk.type("su3A");
    CHECK(desk.shown() == "你Ａ");
}

TEST_CASE("hot keys are not typed, in either language") {
    LineFixture desk(InputKind::zhuyin);
    desk.options.chinese = false;
    desk.press('0', {.ctrl = true});
    CHECK(desk.opened == "hot key");
    CHECK(desk.application == "");

    CHECK(keystrokeOf('K', keycode::withCtrl, {}, false).held.alt);
    CHECK_FALSE(keystrokeOf('Q', keycode::withCtrl, {}, false).held.alt);
    // Shift has gone down for a later key.
    CHECK_FALSE(keystrokeOf('s', keycode::plain, {.shift = true}, false).held.shift);
}

TEST_CASE("the focus is changed by cycling, from the picker and from the lookup list") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("su3 ");
    CHECK(desk.shown() == "妳");
    desk.press('Q', {.ctrl = true});
    CHECK(desk.shown() == "擬");

    const std::vector<Candidate> homophones = desk.line().candidates();
    REQUIRE(homophones.size() == 3);
    desk.line().chooseCandidate(homophones[1]);
    CHECK(desk.engine.learned == "妳");

    const CandidateRow row = desk.line().nearRows().at(0);
    CHECK(row.label == "ㄋㄧˊ");
    desk.line().replaceFocus(row.characters.at(0), row.reading);
    CHECK(desk.line().candidates().size() == 1);

    desk.options.spaceCycle = 0;
    desk.type(" ");
    desk.line().inputBig5Char("…"_b5);
    desk.line().replaceFocus("※"_b5);
    CHECK(desk.shown() == "泥 ※");
}

TEST_CASE("keys with a wildcard wait for a choice") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("cl3s* ");
    CHECK(desk.opened == "picker");
    desk.line().chooseCandidate(desk.line().candidates().back());
    CHECK(desk.shown() == "好泥");
    CHECK(desk.engine.getFocusCode() == parseSyllable("ㄋㄧˊ"));
    CHECK(desk.engine.getCurrStrokes() == "su6");
}

TEST_CASE("on the other Zhuyin keyboards the engine is handed keys of that keyboard") {
    struct Case {
        int layout;
        std::string_view keys; // ㄋㄧˇ, the same with the vowel first, then ㄋ and a wildcard
    };
    for (const auto& [layout, keys] :
         {Case{layoutId::byRows, "7a,a7,7* "}, Case{layoutId::shiftedColumns, "d-a-dad* "},
          Case{layoutId::byPinyin, "ne.en.n* "}}) {
        CAPTURE(layout);
        LineFixture desk(InputKind::zhuyin);
        desk.useKeyboard(layout);
        desk.type(keys);
        REQUIRE(desk.opened == "picker");
        desk.line().chooseCandidate(desk.line().candidates().back());
        CHECK(desk.shown() == "你你泥");
        for (const FakeEngine::Unit& unit : desk.engine.units)
            CHECK(desk.engine.keyboard.keyToFullStrz(unit.keys) == zhuyinText(unit.code));
    }
}

TEST_CASE("the simple pad keeps nothing in the line") {
    LineFixture desk(InputKind::zhuyin);
    desk.expert = false;
    desk.type("su3");
    desk.line().chooseCandidate(desk.line().candidates().at(1));
    desk.type("<A");
    CHECK_FALSE(desk.line().feedText("謝謝"));
    CHECK(desk.application == "妳，A謝謝");
    CHECK(desk.line().isEmpty());
}

TEST_CASE("a phrase put into the line keeps the readings of its characters") {
    LineFixture desk(InputKind::zhuyin);
    CHECK(desk.line().feedText("好中謝A"));
    CHECK(desk.shown() == "好中謝A");
    desk.press(keycode::left);
    desk.press(keycode::left);
    CHECK_FALSE(desk.engine.getFocusCode()); // no reading here
    desk.press(keycode::left);
    CHECK(desk.engine.getFocusCode() == parseSyllable("ㄓㄨㄥ"));
    desk.type(" ");
    CHECK(desk.shown() == "好鐘謝A");
}

TEST_CASE("a grave accent starts an abbreviation, and two start a Big5 code") {
    LineFixture desk(InputKind::zhuyin);
    desk.type("su3`Tp1");
    CHECK(desk.shown() == "你`tp1");
    desk.type("\n");
    CHECK(desk.opened == "phrases tp1");

    desk.type("`\b``A441 ``fa40 ");
    CHECK(desk.shown() == "你乙\xFA\x40");
    for (const std::string digits : {"a44", "a4411", "a140", "a47f", "4141", "ff41", "a4g1", "-441"}) {
        desk.message.clear();
        desk.type("``" + digits + " ");
        CHECK(desk.message == wrongKeyText);
    }
    CHECK(desk.shown().size() == 6);
}
