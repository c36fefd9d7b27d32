#include "control/windows/lists/choice_keys.h"
#include "control/windows/lists/lst_base.h"
#include "control/windows/lists/word_changes.h"
#include "engine/include/status.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("a page has the rows that the items need, as far as the screen allows") {
    CHECK(lstBase(12, 6, 30).rows() == 2);
    CHECK(lstBase(13, 6, 30).rows() == 3);
    CHECK(lstBase(500, 6, 30).rows() == lstBase::maxRows);
    CHECK(lstBase(500, 6, 13).rows() == 13);
    CHECK(lstBase(0, 0, -3).pageCells() == 1);
}

TEST_CASE("the keys move the selection through pages of three columns and three rows") {
    using namespace keycode;
    struct Move {
        int total, from;
        std::uint16_t key;
        bool withCtrl;
        int to;
    };
    constexpr Move moves[] = {
        {22, 0, left, false, 0},       {22, 9, left, false, 8},      {22, 8, right, false, 9},
        {22, 21, right, false, 21},    {22, 13, up, false, 10},      {22, 10, up, false, 9},
        {22, 9, up, false, 8},         {22, 5, down, false, 8},      {22, 6, down, false, 7},
        {22, 8, down, false, 9},       {22, 19, down, false, 20},    {22, 21, down, false, 21},
        {18, 17, down, false, 9},      {10, 6, down, false, 7},      {22, 13, pageUp, false, 4},
        {22, 4, pageUp, false, 0},     {22, 4, pageDown, false, 13}, {22, 17, pageDown, false, 21},
        {22, 18, pageDown, false, 21}, {22, 13, home, false, 9},     {22, 13, home, true, 0},
        {22, 10, end, false, 17},      {22, 18, end, false, 21},     {22, 1, end, true, 19},
    };
    for (const Move& move : moves) {
        CAPTURE(&move - moves);
        lstBase list(move.total, 3, 3);
        list.select(move.from);
        CHECK(list.onKey(move.key, move.withCtrl));
        CHECK(list.selected() == move.to);
        CHECK(list.top() == move.to / 9 * 9);
    }
}

TEST_CASE("a list that shrinks turns back to its last item, and an empty one takes no keys") {
    lstBase list(10, 3, 3);
    list.select(9);
    list.setTotal(9);
    CHECK(list.selected() == 8);
    CHECK(list.top() == 0);
    list.setTotal(0);
    CHECK_FALSE(list.onKey(keycode::down, false));
    CHECK(list.selected() == 0);
}

TEST_CASE("resting the mouse chooses only an item with a mark") {
    CHECK(isChosenByResting("x<a>"));
    for (const char* text : {"", "abc", "<ab>", "a<b"})
        CHECK_FALSE(isChosenByResting(text));
}

TEST_CASE("a pager keeps its page while the list reaches it") {
    Pager pager(4);
    pager.setTotal(4);
    CHECK_FALSE(pager.hasPages());
    CHECK_FALSE(pager.next());
    pager.setTotal(5);
    CHECK(pager.next());
    CHECK(pager.count() == 1);
    pager.setTotal(6);
    CHECK(pager.top() == 4);
    pager.setTotal(4);
    CHECK_FALSE(pager.previous());
}

TEST_CASE("digits and letters choose, but not hot keys") {
    CHECK(choiceOf({'1'}) == 0);
    CHECK(choiceOf({keycode::keypad | '8'}) == 7);
    CHECK(choiceOf({'z'}) == 4);
    for (const Keystroke key : {Keystroke{'9'}, {keycode::escape}, {keycode::del}, {'7', {.ctrl = true}}})
        CHECK_FALSE(choiceOf(key));
}

TEST_CASE("a built-in word is deleted by suppressing it, and brought back by deleting that entry") {
    using Call = WordChange::Call;
    const WordState& builtIn = wordStateOf(known::inMainBase | known::asLearned);
    CHECK(builtIn.ticked);
    CHECK_FALSE(builtIn.whenTicked);
    CHECK(builtIn.whenUnticked == WordChange{Call::addEntry, suppressedVocKind, WordEffect::deletes});
    const WordState& suppressed = wordStateOf(known::inMainBase | known::asSuppressed);
    CHECK_FALSE(suppressed.ticked);
    CHECK(suppressed.whenTicked == WordChange{Call::deleteEntry, suppressedVocKind, WordEffect::adds});
}

TEST_CASE("only success is reported as success") {
    CHECK(outcomeText(WordEffect::adds, status::ok) == "加詞成功");
    CHECK(outcomeText(WordEffect::deletes, status::userBaseFull) == "常用詞彙已滿");
    CHECK(outcomeText(WordEffect::adds, status::userFileFailed) == "加詞失敗");
    CHECK(outcomeText(WordEffect::deletes, status::noSuchWord) == "刪詞失敗");
}
