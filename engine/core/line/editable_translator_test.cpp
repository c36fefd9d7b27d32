#include "engine/core/line/editable_translator.h"

#include "engine/core/analysis/super_base.h"
#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;

namespace {

struct Sent {
    int value;
    int code;
    int last;

    bool operator==(const Sent&) const = default;
};

struct Client final : kavelApBase {
    std::vector<Sent> sent;
    std::function<void()> onLast = [] {};

    int sendKey(short value, short code, short last) override {
        sent.push_back({value, code, last});
        if (last)
            onLast();
        return 1;
    }
    void shareCpuTime() override {}
};

std::unique_ptr<PhoneticBase> smallTables() {
    TableFixture fixture;
    fixture.homophones("ㄔㄥˊ", "成城程").homophones("ㄕˋ", "是市式").homophones("ㄉㄚˋ", "大");
    fixture.word("城市", "ㄔㄥˊ ㄕˋ", {12, 12}).word("程式", "ㄔㄥˊ ㄕˋ").word("大城市", "ㄉㄚˋ ㄔㄥˊ ㄕˋ");
    fixture.word("市民", "ㄕˋ ㄇㄧㄣˊ");
    return fixture.phonetic();
}

struct LineFixture {
    explicit LineFixture(std::unique_ptr<PhoneticBase> tables = smallTables()) : tables(std::move(tables)) {}

    std::unique_ptr<PhoneticBase> tables;
    customBase userBase{*tables};
    superBase bases{userBase};
    std::string released;
    Client client;
    editableTranslator line{bases, lineFlags::all, {}, LineOutput(released, &client, SendCodes::yes)};

    UnitCode code(std::string_view syllable) const { return codesOf(*tables, syllable).front(); }

    void type(std::string_view spelling) {
        for (const UnitCode syllable : codesOf(*tables, spelling))
            line.insert({syllable}, "");
    }

    // The converted line, with ^ at the cursor, a blank between units and | for a word break.
    std::string units() {
        line.analysis().translate();
        std::string text;
        for (const analysisUnit& unit : line.analysis().units()) {
            std::string shown = unit.isWordBreak() ? "|" : unit.shownText();
            if (&unit == line.cursorUnit())
                shown.insert(line.cursorPosition() - line.positionOf(*line.focusPos()), "^");
            text += shown + " ";
        }
        return line.cursorUnit() ? text.substr(0, text.size() - 1) : text + "^";
    }
};

} // namespace

TEST_CASE_FIXTURE(LineFixture, "keys and characters gather in runs, which split and join again") {
    CHECK(line.insert("ab1, 許功c"));
    CHECK(units() == "ab 1 ,  許功 c ^");
    CHECK(line.display().marks == "     <--> ");

    line.locate(2);
    line.insKey('z');
    CHECK(units() == "abz ^1 ,  許功 c");
    line.locate(9); // the second byte of 功
    type("ㄕˋ");
    CHECK(units() == "abz 1 ,  許 是 ^功 c");
    line.backDelCursor();
    CHECK(units() == "abz 1 ,  許^功 c");
    line.delCursor();
    CHECK(units() == "abz 1 ,  許 ^c");
    line.proceed(-4);
    line.delCursor();
    CHECK(units() == "abz ^,  許 c");
    line.proceed(-2);
    line.insKey('7');
    CHECK(units() == "a 7 ^bz ,  許 c");
    CHECK(line.isNumberPreceding());
}

TEST_CASE_FIXTURE(LineFixture, "what is no character is refused, and what came before it stays") {
    CHECK_FALSE(line.insert(std::string("a一").substr(0, 2)));
    CHECK_FALSE(line.insKey(0x4700));
    CHECK_FALSE(line.insBig5(Big5Char::at("ab")));
    CHECK(units() == "a ^");
}

TEST_CASE_FIXTURE(LineFixture, "the cursor stops at every character of a word, and either can be corrected") {
    type("ㄔㄥˊ ㄕˋ");
    CHECK(units() == "城 市 ^");
    CHECK(line.display().marks == "[--]");
    line.proceed(-1);
    line.stabilizeNoLearn("式");
    CHECK(units() == "程 ^式");

    // Another sound takes the word apart, and what it leaves stays as it was shown.
    line.stableModify(code("ㄉㄚˋ"), "大"_b5);
    CHECK(units() == "程 ^大");
}

TEST_CASE_FIXTURE(LineFixture, "a word break cuts a word until it is toggled away") {
    line.analysis().setFlags(lineFlags::mainWords);
    type("ㄔㄥˊ ㄕˋ");
    line.goHome();
    line.toggleDisconnect();
    CHECK(units() == "^城 市");
    line.proceed(1);
    line.toggleDisconnect();
    CHECK(units() == "成 | ^是");
    line.toggleDisconnect();
    CHECK(units() == "城 ^市");

    line.toggleDisconnect();
    line.delCursor();
    CHECK(units() == "成 | ^");
    line.backDelCursor();
    CHECK(units() == "^");
}

TEST_CASE_FIXTURE(LineFixture, "a word that is chosen with breaks loses those inside it") {
    type("ㄉㄚˋ ㄔㄥˊ ㄕˋ ㄇㄧㄣˊ");
    line.locate(4);
    line.toggleDisconnect();
    line.locate(2);
    line.stabilizeEx("程式");
    CHECK(units() == "大 | ^程 式 | 民");
}

// 時 is the commoner character, and 十 comes only with 月.
struct MonthLine : LineFixture {
    MonthLine() : LineFixture(monthTables()) {}

    static std::unique_ptr<PhoneticBase> monthTables() {
        TableFixture fixture;
        fixture.homophones("ㄕˊ", "時十").homophones("ㄩㄝˋ", "月").homophones("ㄔㄨ", "出初");
        fixture.word("十月", "ㄕˊ ㄩㄝˋ", {12, 12})
            .word("月初", "ㄩㄝˋ ㄔㄨ")
            .word("月出", "ㄩㄝˋ ㄔㄨ", {1, 1});
        return fixture.phonetic();
    }
};

TEST_CASE("a choice that takes part of a word leaves the rest of it as it was shown") {
    struct Case {
        const char* word;
        int position;
        bool withBreaks;
        const char* shown;
    };
    const Case cases[] = {
        {"月初", 2, false, "十 ^月 初"},
        {"月初", 2, true, "十 | ^月 初 |"},
        {"初", 4, false, "十 月 ^初"},
        {"出", 4, true, "十 月 | ^出 |"},
    };
    for (const Case& each : cases) {
        const std::string expected = each.shown;
        CAPTURE(expected);
        MonthLine month;
        month.type("ㄕˊ ㄩㄝˋ ㄔㄨ");
        REQUIRE(month.units() == "十 月 出 ^");
        month.line.locate(each.position);
        each.withBreaks ? month.line.stabilizeEx(each.word) : month.line.stabilize(each.word);
        CHECK(month.units() == expected);
    }
}

TEST_CASE_FIXTURE(LineFixture, "a word that the user keeps correcting comes to win") {
    int corrections = 0;
    for (type("ㄔㄥˊ ㄕˋ"); units() != "程 式 ^" && corrections < 5; type("ㄔㄥˊ ㄕˋ")) {
        line.goHome();
        line.stabilize("程式");
        CHECK(units() == "^程 式");
        line.reset();
        ++corrections;
    }
    CHECK(corrections >= 1);
    CHECK(corrections <= 2);
}

TEST_CASE("a short word picked from the list holds when the same words are typed again") {
    struct Case {
        const char* spelling;
        int position;
        const char* picked;
        const char* retyped;
    };
    const Case cases[] = {
        {"ㄔㄥˊ ㄕˋ ㄉㄚˋ", 0, "^程 式 | 大", "程 式 大 ^"},
        {"ㄉㄚˋ ㄔㄥˊ ㄕˋ", 2, "大 | ^程 式 |", "大 程 式 ^"},
    };
    for (const Case& each : cases) {
        CAPTURE(each.spelling);
        LineFixture fixture;
        fixture.type(each.spelling);
        REQUIRE(fixture.units().find("程") == std::string::npos);
        fixture.line.locate(each.position);
        fixture.line.stabilizeEx("程式");
        // The breaks around the pick stay in front of the user.
        CHECK(fixture.units() == each.picked);
        fixture.line.reset();
        fixture.type(each.spelling);
        CHECK(fixture.units() == each.retyped);
    }
}

TEST_CASE_FIXTURE(LineFixture, "a correction beside an earlier pick takes back what the pick learned of it") {
    type("ㄕˋ ㄔㄥˊ ㄕˋ");
    REQUIRE(units() == "是 城 市 ^");
    // The pick learns its neighbours as they are shown, and the user corrects them next.
    line.locate(0);
    line.stabilizeEx("式");
    line.locate(2);
    line.stabilizeEx("程式");
    REQUIRE(units() == "式 | ^程 式 |");
    line.reset();
    type("ㄕˋ ㄔㄥˊ ㄕˋ");
    CHECK(units() == "式 程 式 ^");
}

TEST_CASE_FIXTURE(LineFixture, "the character before the cursor is repeated as plain text") {
    line.dupCursor();
    type("ㄔㄥˊ ㄕˋ");
    line.analysis().translate();
    line.dupCursor();
    line.dupCursor();
    line.insert("ab");
    line.proceed(-1);
    line.dupCursor();
    CHECK(units() == "城 市 市市 aa^b");
}

TEST_CASE_FIXTURE(LineFixture, "a line that grows too long sends its first word, converted, to the client") {
    line.adjustSize(6);
    type("ㄔㄥˊ ㄕˋ");
    line.insKey(0x1E61);
    line.insKey(0x3062);
    CHECK(client.sent.empty());
    line.insKey('1');
    const int tag = kavelApBase::big5ByteTag;
    CHECK(client.sent == std::vector<Sent>{{tag + "城"_b5.lead, code("ㄔㄥˊ"), 0},
                                           {tag + "城"_b5.trail, code("ㄔㄥˊ"), 0},
                                           {tag + "市"_b5.lead, code("ㄕˋ"), 0},
                                           {tag + "市"_b5.trail, code("ㄕˋ"), 0},
                                           {0, letterRunCode, 1}});

    client.sent.clear();
    line.sendAllOut();
    CHECK(client.sent ==
          std::vector<Sent>{{0x1E61, 0, 0}, {0x3062, 0, 0}, {'1', 0, 0}, {0, endOfLineCode, 1}});
    CHECK(units() == "ab 1 ^");

    client.onLast = [&] { line.reset(); };
    line.adjustSize(0);
    CHECK(units() == "^");
}

TEST_CASE_FIXTURE(LineFixture, "a word break leaves with the whole word after it") {
    line.output().setRealTime(false);
    line.insKey('a');
    line.toggleDisconnect();
    type("ㄔㄥˊ ㄕˋ ㄉㄚˋ");
    line.adjustSize(4);
    CHECK(line.output().getOutBuf() == "a城市");
    CHECK(units() == "大 ^");

    line.toggleDisconnect();
    line.adjustSize(0);
    CHECK(line.output().getOutBuf() == "大");
    CHECK(units() == "^");
}

TEST_CASE_FIXTURE(LineFixture, "the release buffer fills with whole characters up to its end") {
    line.output().setRealTime(false);
    for (int i = 0; i < 1100; ++i)
        line.insBig5("一"_b5);
    line.output().setRealTime(true);
    CHECK(line.output().getOutBuf() == "");
    line.output().setRealTime(false);
    CHECK(line.output().getOutBuf().size() == releaseBufferSize - 2);
    CHECK(line.output().getOutBuf() == "");
}

TEST_CASE_FIXTURE(LineFixture, "the words around the focus are listed, and plain text is taken as it is") {
    line.insKey('a');
    type("ㄉㄚˋ ㄔㄥˊ ㄕˋ ㄇㄧㄣˊ");
    line.proceed(-2);
    REQUIRE(units() == "a 大 城 ^市 民");
    std::string listed;
    for (const auto& [unit, word] : line.getCursorVocs())
        listed += std::to_string(line.positionOf(unit)) + word;
    CHECK(listed == "1大城市3城市3程式5市民");

    const std::optional<DefinedVoc> ahead = line.getDefinedVoc(2);
    REQUIRE(ahead);
    CHECK(ahead->word == spelled(*tables, "城市", "ㄔㄥˊ ㄕˋ"));
    CHECK(ahead->firstUnit == 2);
    CHECK_FALSE(ahead->holdsPlainText);
    const std::optional<DefinedVoc> withText = line.getDefinedVoc(4);
    REQUIRE(withText);
    CHECK(withText->holdsPlainText);
    CHECK(withText->firstUnit == 0);
    CHECK(withText->word.text() == "a 大城市");
    CHECK(static_cast<short>(withText->word.codes[0]) == letterRunCode);
    CHECK_FALSE(line.getDefinedVoc(5));
}

// 他們 is far commoner than 它們: three points apart, as in the real tables.
struct TheyLine : LineFixture {
    explicit TheyLine(std::string_view ta = "他它") : LineFixture(theyTables(ta)) {}

    static std::unique_ptr<PhoneticBase> theyTables(std::string_view ta) {
        TableFixture fixture;
        fixture.homophones("ㄊㄚ", ta).homophones("ㄇㄣ˙", "們").homophones("ㄅㄚˇ", "把");
        fixture.homophones("ㄈㄤˋ", "放").homophones("ㄏㄠˇ", "好");
        fixture.homophones("ㄌㄞˊ", "來").homophones("ㄗㄡˇ", "走");
        fixture.word("他們", "ㄊㄚ ㄇㄣ˙", {13, 15}).word("它們", "ㄊㄚ ㄇㄣ˙", {10, 12});
        return fixture.phonetic();
    }

    // Every word learned, with its votes.
    std::string records() const {
        std::string all;
        for (const learnRecord& record : bases.learned().offered())
            all += record.word.text() + " " + std::to_string(record.vote) + (record.weak ? "D; " : "; ");
        return all;
    }

    int votesFor(std::string_view text) const {
        for (const learnRecord& record : bases.learned().offered()) {
            if (record.word == spelled(*tables, text, "ㄊㄚ ㄇㄣ˙"))
                return record.vote;
        }
        return 0;
    }

    // How much the learned 它們 outweighs 他們 where the line lists both at the unit.
    std::optional<int> leadAt(int unit) {
        std::optional<Weights> learned;
        std::optional<Weights> main;
        for (const vocaIndexInfo& word : line.analysis().getAllVocLink(unit)) {
            if (word.word == spelled(*tables, "它們", "ㄊㄚ ㄇㄣ˙") && word.wordClass == WordClass::learned)
                learned = word.weights;
            if (word.word == spelled(*tables, "他們", "ㄊㄚ ㄇㄣ˙"))
                main = word.weights;
        }
        if (!learned || !main)
            return std::nullopt;
        CHECK(learned->lengthWeight - main->lengthWeight == learned->baseWeight - main->baseWeight);
        return learned->baseWeight - main->baseWeight;
    }

    // Two picks of 它們 over 他們: the first waits for the second, which gives it two votes.
    void pickTwice() {
        const std::pair<const char*, int> picks[] = {{"ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ", 2}, {"ㄊㄚ ㄇㄣ˙ ㄏㄠˇ", 0}};
        for (const auto& [spelling, position] : picks) {
            line.reset();
            type(spelling);
            line.locate(position);
            line.stabilize("它們");
            units();
        }
        REQUIRE(votesFor("它們") == 2);
        line.reset();
    }
};

// The pick votes for what it chooses and against what it replaces; the word it leaves there is not
// also what the user accepted as shown: counted twice, three picks would give 它們 five votes.
TEST_CASE("a pick counts once for the word it chooses, and a tie of weights keeps the dictionary's word") {
    struct Pick {
        const char* spelling;
        int position;
        const char* word;
        bool withBreaks;
        const char* shown;       // before the pick
        std::optional<int> lead; // of 它們 over 他們 where the line lists it then
        int votes;               // for 它們, after the pick
    };
    // Picks of 它們 with no 他們 between them: the first one waits for the second, which brings 它們 level
    // with 他們, so that the line still shows 他們, and the third tips it.
    const Pick picks[] = {
        {"ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ", 2, "它們", true, "把 他 們 放 ^", std::nullopt, 0},
        {"ㄊㄚ ㄇㄣ˙ ㄏㄠˇ", 0, "它們", false, "他 們 好 ^", std::nullopt, 2},
        {"ㄊㄚ ㄇㄣ˙ ㄌㄞˊ", 0, "它們", true, "他 們 來 ^", 0, 4},
        {"ㄗㄡˇ ㄊㄚ ㄇㄣ˙", 2, "他們", false, "走 它 們 ^", 2, 2},
    };
    TheyLine they;
    for (const Pick& each : picks) {
        const std::string shown = each.shown;
        CAPTURE(shown);
        they.line.reset();
        they.type(each.spelling);
        CHECK(they.units() == shown);
        they.line.locate(each.position);
        CHECK(they.leadAt(*they.line.focusPos()) == each.lead);
        each.withBreaks ? they.line.stabilizeEx(each.word) : they.line.stabilize(each.word);
        they.units(); // the pick's vote comes with the next analysis
        CHECK(they.votesFor("它們") == each.votes);
    }
}

// A pick of what the line shows changes nothing there, and so teaches nothing, also where an earlier
// pick fixed it: whether that pick chose it or left it as it stood beside what it chose.
TEST_CASE("a pick that changes no character of the line teaches nothing, also where a pick fixed it") {
    enum class Way { byItself, withBreaks, fromCharacters };
    struct Case {
        int firstAt;
        const char* first;
        int againAt;
        const char* again;
    };
    const Case cases[] = {
        {2, "它", 4, "們"}, // 們 left as it stood, the rest of the 他們 that the pick cut into
        {2, "它們", 2, "它們"},
        {2, "它們", 4, "們"},
        {2, "它", 2, "它"},
    };
    for (const Case& each : cases) {
        for (const Way way : {Way::byItself, Way::withBreaks, Way::fromCharacters}) {
            const bool isCharacter = std::string_view(each.again).size() == 2;
            if (way == Way::fromCharacters && !isCharacter)
                continue;
            CAPTURE(std::string(each.first) + " " + each.again);
            CAPTURE(static_cast<int>(way));
            TheyLine they;
            they.type("ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ");
            they.line.locate(each.firstAt);
            they.line.stabilize(each.first);
            they.units();
            REQUIRE(they.line.display().text == "把它們放");
            const std::string records = they.records();
            they.line.locate(each.againAt);
            if (way == Way::byItself)
                they.line.stabilize(each.again);
            else if (way == Way::withBreaks)
                they.line.stabilizeEx(each.again);
            else
                they.line.stableModify(they.line.focusCharacter()->codes.front(),
                                       Big5Char::at(std::string_view(each.again)));
            they.units();
            CHECK(they.line.display().text == "把它們放");
            CHECK(they.records() == records);
        }
    }
}

// What the user puts in by its own character is the user's choice there, not what the line showed: a
// learned word over it gains nothing by it, as over a character picked from the list.
TEST_CASE("a character that the user puts in by itself gives a learned word over it no vote") {
    enum class Way { withItsCode, fixedAsShown };
    for (const Way way : {Way::withItsCode, Way::fixedAsShown}) {
        CAPTURE(static_cast<int>(way));
        TheyLine they("它他"); // 它 shows where it stands alone
        they.pickTwice();
        for (const auto& [syllable, character] : {std::pair{"ㄊㄚ", "它"}, std::pair{"ㄇㄣ˙", "們"}}) {
            if (way == Way::withItsCode) {
                they.line.insert({they.code(syllable)}, "", Big5Char::at(std::string_view(character)));
                continue;
            }
            // As a character typed by its code goes in: it shows what the sound gives first, then is fixed.
            they.type(syllable);
            CHECK(they.units().ends_with(std::string(character) + " ^"));
            they.line.proceed(-1);
            they.line.stabilizeNoLearn(character);
            they.line.proceed(1);
        }
        CHECK(they.units() == "它 們 ^");
        CHECK(they.votesFor("它們") == 2);
    }
}

// A word counts once for how it stands last in a line, also where its place is looked up again.
TEST_CASE("a learned word keeps what the line gave it when the words of its place are looked up again") {
    enum class Again { lookedUp, retyped };
    for (const Again again : {Again::lookedUp, Again::retyped}) {
        CAPTURE(static_cast<int>(again));
        TheyLine they;
        they.pickTwice();
        they.type("ㄊㄚ ㄇㄣ˙ ㄌㄞˊ");
        CHECK(they.units() == "他 們 來 ^");
        CHECK(they.votesFor("它們") == 1); // level with 他們, it lost to it
        if (again == Again::lookedUp) {
            they.line.regetLink(0);
        } else {
            they.line.locate(4);
            they.line.backDelCursor();
            they.type("ㄇㄣ˙");
        }
        CHECK(they.units().starts_with("他 們 "));
        CHECK(they.votesFor("它們") == 1);
    }
}
