#include "engine/core/analysis/test_line.h"

namespace kavel::test {
namespace {

using namespace engine;

TableFixture everydayWords() {
    TableFixture fixture;
    fixture.homophones("ㄕˋ", "是事市式試").homophones("ㄔㄥˊ", "成城程").homophones("ㄔㄤˇ", "廠場");
    fixture.homophones("ㄉㄚˋ", "大").homophones("ㄙˋ", "四").homophones("ㄉㄜ˙", "的得");
    fixture.homophones("ㄊㄚ", "他它").homophones("ㄇㄣ˙", "們");
    fixture.word("他們", "ㄊㄚ ㄇㄣ˙", {16, 16}).word("它們", "ㄊㄚ ㄇㄣ˙", {8, 8});
    fixture.word("城市", "ㄔㄥˊ ㄕˋ", {12, 12}).word("程式", "ㄔㄥˊ ㄕˋ", {11, 11});
    fixture.word("市場", "ㄕˋ ㄔㄤˇ", {14, 14}).word("大事", "ㄉㄚˋ ㄕˋ", {5, 5});
    fixture.word("大功告成", "ㄉㄚˋ ㄍㄨㄥ ㄍㄠˋ ㄔㄥˊ", {1, 1});
    return fixture;
}

std::vector<std::string> textsOf(const Candidates& words) {
    std::vector<std::string> texts;
    for (const vocaIndexInfo& each : words)
        texts.push_back(each.word.text());
    return texts;
}

std::vector<int> lengthsOf(const BatchResult& result) {
    std::vector<int> lengths;
    for (const ResultPiece& piece : result.pieces)
        lengths.push_back(piece.length);
    return lengths;
}

} // namespace

TEST_CASE("a line is converted word by word") {
    TestLine t(everydayWords());
    const char* const cases[][3] = {
        {"ㄕˋ", "是", "  "},
        {"ㄔㄥˊ ㄕˋ ㄉㄜ˙", "城市的", "[--]  "},
        {"ㄔㄥˊ ㄕˋ ㄔㄤˇ", "成市場", "  [--]"},
        {"ㄉㄚˋ ㄍㄨㄥ ㄍㄠˋ ㄔㄥˊ ㄕˋ", "大功告成是", "[------]  "},
        {"ㄔㄥˊ | ㄕˋ", "成是", "    "},
        {"ㄔㄥˊ 12 ㄕˋ", "成12是", "      "},
        {"#, ㄔㄥˊ #. ㄕˋ ㄔㄤˇ #?", "，成。市場？", "      [--]  "},
        {"ㄔㄥˊ ㄙˋ/ㄕˋ", "城市", "[--]"},
    };
    for (const auto& [units, text, marks] : cases) {
        CHECK(t.convert(units) == text);
        CHECK(t.marks() == marks);
    }
    CHECK(t.line.units()[1].chosenCode() == codesOf(*t.tables, "ㄕˋ")[0]);
    CHECK_FALSE(t.line.translate());

    t.convert("ㄔㄥˊ ㄕˋ | ㄕˋ 123");
    t.line.insertUnit(0, {.kind = UnitKind::big5Run, .text = "甲乙"});
    CHECK(lengthsOf(t.line.getResult(false)) == std::vector{1, 1, 2, 0, 1, 3});
}

TEST_CASE("edits join and split words and sentences") {
    TestLine t(everydayWords());
    t.convert("ㄔㄥˊ #, ㄕˋ");
    t.line.eraseUnits(1, 1);
    CHECK(t.line.firstDirtyUnit() == 1);
    CHECK(t.text() == "城市");
    t.line.insertUnit(1, t.unitOf("#."));
    CHECK(t.text() == "成。是");
    t.line.setCodes(1, codesOf(*t.tables, "ㄉㄚˋ"));
    CHECK(t.text() == "成大事");
    t.line.eraseUnits(2, 1);
    CHECK(t.text() == "成大");
    CHECK(t.marks() == "    ");
    t.line.dropFromHead(1);
    CHECK_FALSE(t.line.isDirty());
}

TEST_CASE("a fixed character stays, and chooses the words around it") {
    TestLine t(everydayWords());
    t.line.setFlags(lineFlags::mainWords);
    t.convert("ㄔㄥˊ ㄕˋ/ㄙˋ #,");
    CHECK(t.correct(1, "式") == "程式，");
    CHECK(t.correct(1, "四") == "成四，");
    CHECK(t.correct(1, "試") == "成試，");
    CHECK(t.marks() == "      ");
    CHECK(t.line.units()[1].chosen == 0);
    CHECK(t.correct(2, "、") == "成試、");
    CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "城市");
}

TEST_CASE("the user's words win, and suppressed ones do not count") {
    TestLine t(everydayWords());
    t.user.addCustVoc(t.word("城市", "ㄔㄥˊ ㄕˋ"), WordType::suppressed);
    t.user.addCustVoc(t.word("是", "ㄕˋ"), WordType::suppressed);
    CHECK(t.convert("ㄔㄥˊ ㄕˋ | ㄕˋ") == "程式事");
    CHECK(t.base.exist(t.word("城市", "ㄔㄥˊ ㄕˋ")) == (known::inMainBase | known::asSuppressed));

    t.user.addCustVoc(t.word("成事", "ㄔㄥˊ ㄕˋ"), WordType::added);
    t.user.addCustVoc(t.word("程式", "ㄔㄥˊ ㄕˋ"), WordType::added);
    t.line.regetLink(0);
    CHECK(t.text() == "成事事");
    CHECK(textsOf(t.line.getLinkedVocs(0)) == std::vector<std::string>{"城市", "程式", "成事"});
    CHECK(t.line.getLinkedVocs(0)[0].wordClass == WordClass::suppressed);

    t.line.setFlags(lineFlags::mainWords);
    CHECK(t.convert("ㄔㄥˊ ㄕˋ | ㄕˋ") == "城市是");
}

TEST_CASE("corrections are learned") {
    TestLine t(everydayWords());
    const TempFolder folder;
    t.base.customize(folder / "USER");
    const auto votes = [&] {
        const TempFolder scratch;
        REQUIRE(t.base.learned().dump(scratch / "votes"));
        return fileText(scratch / "votes");
    };

    SUBCASE(
        "a short word is doubted at first, and votes for a word of the tables do not make it the user's") {
        t.convert("ㄔㄥˊ ㄕˋ");
        t.correct(0, "程式");
        CHECK(votes() == "\n   1:(+0)D  程式       ㄔㄥˊ ㄕˋ ");
        CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "城市");
        t.correct(0, "程式");
        CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "程式");
        for (int i = 0; i < 3; ++i)
            t.base.learned().learn({{t.word("程式", "ㄔㄥˊ ㄕˋ"), 2}});
        CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "程式");
        CHECK(t.base.exist(t.word("城市", "ㄔㄥˊ ㄕˋ")) == known::inMainBase);
        CHECK(t.base.exist(t.word("程式", "ㄔㄥˊ ㄕˋ")) == (known::inMainBase | known::asLearned));
    }
    SUBCASE("a choice of a rare homophone holds where its context comes again, and nowhere else") {
        t.convert("ㄉㄚˋ ㄊㄚ ㄇㄣ˙");
        CHECK(t.correct(1, "它們") == "大它們");
        t.convert("ㄊㄚ ㄇㄣ˙ ㄉㄜ˙");
        CHECK(t.correct(0, "它們") == "它們的");
        CHECK(t.convert("ㄊㄚ ㄇㄣ˙ ㄕˋ") == "他們是");
        CHECK(t.convert("ㄉㄚˋ ㄊㄚ ㄇㄣ˙") == "大它們");
        CHECK(t.convert("ㄊㄚ ㄇㄣ˙ ㄉㄜ˙") == "它們的");
        CHECK(t.convert("ㄊㄚ ㄇㄣ˙") == "他們");
    }
    SUBCASE("a character is learned with its sentence at once, with less of it the second time") {
        t.convert("ㄔㄥˊ ㄕˋ ㄉㄜ˙ ㄉㄚˋ");
        t.correct(2, "得");
        CHECK(t.convert("ㄔㄥˊ ㄕˋ ㄉㄜ˙ ㄉㄚˋ") == "城市得大");
        CHECK(t.convert("ㄔㄥˊ ㄕˋ ㄉㄜ˙") == "城市的");
        CHECK(t.convert("ㄉㄜ˙ ㄉㄚˋ") == "的大");
        t.correct(0, "得");
        CHECK(t.convert("ㄉㄜ˙ ㄉㄚˋ") == "得大");
        CHECK(t.convert("ㄉㄜ˙") == "的");
    }
    SUBCASE("what is confirmed as one word is learned whole, and no piece of it that leaves the rest out") {
        t.convert("ㄉㄜ˙ ㄕˋ ㄉㄚˋ ㄔㄥˊ ㄕˋ");
        t.correct(1, "式大成事");
        CHECK(votes() == "\n   1:(+2)   式大成事   ㄕˋ ㄉㄚˋ ㄔㄥˊ ㄕˋ ");
        CHECK(t.convert("ㄕˋ ㄉㄚˋ ㄔㄥˊ ㄕˋ") == "式大成事");
    }
    SUBCASE("a word break votes for the words beside it, and not for the word it cuts") {
        t.convert("ㄔㄥˊ ㄕˋ ㄔㄤˇ");
        t.line.learnInclude(2, 0, translator::rejectVote);
        t.line.insertUnit(2, t.unitOf("|"));
        t.line.requestLearnDisconnect(2, translator::confirmVote);
        t.line.insertUnit(0, t.unitOf("ㄉㄜ˙"));
        CHECK(t.text() == "的城市廠");
        CHECK(votes() == "\n   1:(+2)   城市       ㄔㄥˊ ㄕˋ ");
    }
    SUBCASE("what is accepted counts as it stands in the end, and takes a word only so far") {
        t.base.learned().learn({{t.word("成事", "ㄔㄥˊ ㄕˋ"), 2}});
        t.convert("ㄉㄚˋ ㄍㄨㄥ ㄍㄠˋ ㄔㄥˊ ㄕˋ ㄉㄜ˙ ㄉㄜ˙ ㄉㄜ˙");
        CHECK(votes().starts_with("\n   1:(+1)"));
        t.line.eraseUnits(0, 1);
        CHECK(t.text() == "功告成事的的的");
        CHECK(votes().starts_with("\n   1:(+3)"));
        CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "成事");
        CHECK(votes().starts_with("\n   1:(+3)"));
        CHECK(t.base.exist(t.word("成事", "ㄔㄥˊ ㄕˋ")) == known::asLearned);
        // Where winning gave it nothing more, losing in the end takes one vote, as anywhere else.
        t.convert("ㄍㄨㄥ ㄍㄠˋ ㄔㄥˊ ㄕˋ ㄉㄜ˙ ㄉㄜ˙ ㄉㄜ˙");
        t.line.insertUnit(0, t.unitOf("ㄉㄚˋ"));
        CHECK(t.text() == "大功告成是的的的");
        CHECK(votes().starts_with("\n   1:(+2)"));
    }
    SUBCASE("a learned word loses nothing where a longer one that writes it wins") {
        t.base.learned().learn({{t.word("成事", "ㄔㄥˊ ㄕˋ"), 2}, {t.word("成事的", "ㄔㄥˊ ㄕˋ ㄉㄜ˙"), 2}});
        CHECK(t.convert("ㄔㄥˊ ㄕˋ ㄉㄜ˙") == "成事的");
        CHECK(votes().find("(+2)   成事       ㄔㄥˊ ㄕˋ ") != std::string::npos);
        CHECK(votes().find("(+3)   成事的") != std::string::npos);
    }
    SUBCASE("a learned word that agrees with the one before it where they overlap writes the rest") {
        t.base.learned().learn({{t.word("得大成", "ㄉㄜ˙ ㄉㄚˋ ㄔㄥˊ"), 2}});
        t.base.learned().learn({{t.word("成事廠", "ㄔㄥˊ ㄕˋ ㄔㄤˇ"), 2}});
        CHECK(t.convert("ㄉㄜ˙ ㄉㄚˋ ㄔㄥˊ ㄕˋ ㄔㄤˇ") == "得大成事廠");
        CHECK(t.marks() == "[----][--]");
        // Without the rest, 得大成 would only cut into 城市, which the user never rejected.
        CHECK(t.convert("ㄉㄜ˙ ㄉㄚˋ ㄔㄥˊ ㄕˋ ㄉㄚˋ") == "的大城市大");
    }
    SUBCASE("typing what is right again and again keeps what was taught") {
        t.base.learned().learn({{t.word("成事", "ㄔㄥˊ ㄕˋ"), 2}});
        for (int pass = 0; pass < 3; ++pass) {
            CHECK(t.convert("ㄔㄥˊ ㄕˋ") == "成事");
            t.convert("ㄉㄚˋ ㄍㄨㄥ ㄍㄠˋ ㄔㄥˊ ㄕˋ");
        }
    }
    SUBCASE("not while learning is off") {
        t.line.setFlags(lineFlags::mainWords | lineFlags::userWords);
        t.convert("ㄔㄥˊ ㄕˋ");
        t.correct(0, "程式");
        CHECK(votes().empty());
    }
}

// 家 is commoner than 加 alone, and 十 comes only with 月.
TableFixture wordsToCut() {
    TableFixture fixture;
    fixture.homophones("ㄉㄚˋ", "大").homophones("ㄨㄛˇ", "我").homophones("ㄊㄚ", "他");
    fixture.homophones("ㄐㄧㄚ", "家加").homophones("ㄧ", "一").homophones("ㄍㄜ˙", "個");
    fixture.homophones("ㄗㄞˋ", "在")
        .homophones("ㄕˊ", "時十")
        .homophones("ㄩㄝˋ", "月")
        .homophones("ㄔㄨ", "出初");
    fixture.word("大家", "ㄉㄚˋ ㄐㄧㄚ", {13, 14}).word("我家", "ㄨㄛˇ ㄐㄧㄚ", {10, 10});
    fixture.word("他家", "ㄊㄚ ㄐㄧㄚ", {10, 10}).word("一個", "ㄧ ㄍㄜ˙", {16, 16});
    fixture.word("十月", "ㄕˊ ㄩㄝˋ", {12, 12}).word("月初", "ㄩㄝˋ ㄔㄨ", {10, 10});
    return fixture;
}

// What the line showed before the user fixed a character there is not what the user accepts: a learned
// word that the character rules out gives back what it gained, and keeps what it lost.
TEST_CASE("a word that a character fixed by the user rules out gains nothing from what the line showed") {
    TableFixture fixture = everydayWords();
    fixture.homophones("ㄊㄚ", "他它她").word("她們", "ㄊㄚ ㄇㄣ˙", {12, 12});
    TestLine t(fixture);
    const auto votes = [&](const SpelledWord& word) {
        const std::vector<learnRecord> offered = t.base.learned().offered();
        const auto found = std::ranges::find(offered, word, &learnRecord::word);
        return found == offered.end() ? 0 : int{found->vote};
    };
    const SpelledWord won = t.word("成事", "ㄔㄥˊ ㄕˋ");
    const SpelledWord lost = t.word("它們", "ㄊㄚ ㄇㄣ˙");
    t.base.learned().learn({{won, 2}, {lost, 2}});
    REQUIRE(t.convert("ㄔㄥˊ ㄕˋ ㄊㄚ ㄇㄣ˙") == "成事他們");
    REQUIRE(votes(won) == 3);
    REQUIRE(votes(lost) == 1);
    // Put in by itself, as when typed by its code.
    for (const auto& [unit, character] : {std::pair(0, "城"), std::pair(2, "她")}) {
        t.line.unit(unit).fixed = Big5Char::at(std::string_view(character));
        t.line.markUpdate(unit);
    }
    CHECK(t.text() == "城市她們");
    CHECK(votes(won) == 2);
    CHECK(votes(lost) == 1);
}

TEST_CASE("a learned word does not win by cutting into a word that the user never rejected") {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> learned; // word and spelling, +3 each
        const char* spelling;
        const char* expected;
    };
    const Case cases[] = {
        {"into the word on its left", {{"加一個", "ㄐㄧㄚ ㄧ ㄍㄜ˙"}}, "ㄉㄚˋ ㄐㄧㄚ ㄧ ㄍㄜ˙", "大家一個"},
        {"into the word on its right", {{"月初", "ㄩㄝˋ ㄔㄨ"}}, "ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月出"},
        {"where nothing is cut it wins", {{"加一個", "ㄐㄧㄚ ㄧ ㄍㄜ˙"}}, "ㄧ ㄐㄧㄚ ㄧ ㄍㄜ˙", "一加一個"},
        {"one that holds the whole word wins",
         {{"月初", "ㄩㄝˋ ㄔㄨ"}, {"十月初", "ㄕˊ ㄩㄝˋ ㄔㄨ"}},
         "ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ",
         "在十月初"},
        {"so does one learned where the user rejected that word",
         {{"加一個", "ㄐㄧㄚ ㄧ ㄍㄜ˙"}, {"大加", "ㄉㄚˋ ㄐㄧㄚ"}},
         "ㄉㄚˋ ㄐㄧㄚ ㄧ ㄍㄜ˙",
         "大加一個"},
    };
    for (const Case& each : cases) {
        const std::string name = each.name;
        CAPTURE(name);
        TestLine t(wordsToCut());
        for (const auto& [word, spelling] : each.learned)
            t.base.learned().learn({{t.word(word, spelling), 3}});
        CHECK(t.convert(each.spelling) == std::string(each.expected));
    }
}

TEST_CASE("a learned word that the line shows whole keeps its votes, though a word it agrees with wins") {
    // Each pair shares a character, so only the one on the right wins there; the line shows both.
    struct Case {
        const char* left;
        const char* leftSpelling;
        const char* right;
        const char* rightSpelling;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        // Without 大加, 加一 would cut into 大家 and give way to it.
        {"大加", "ㄉㄚˋ ㄐㄧㄚ", "加一", "ㄐㄧㄚ ㄧ", "ㄉㄚˋ ㄐㄧㄚ ㄧ", "大加一"},
        {"在十", "ㄗㄞˋ ㄕˊ", "十月初", "ㄕˊ ㄩㄝˋ ㄔㄨ", "ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月初"},
    };
    for (const Case& each : cases) {
        CAPTURE(std::string(each.expected));
        TestLine t(wordsToCut());
        const SpelledWord left = t.word(each.left, each.leftSpelling);
        t.base.learned().learn({{t.word(each.right, each.rightSpelling), 3}, {left, 2}});
        for (int pass = 0; pass < 6; ++pass) {
            CAPTURE(pass);
            CHECK(t.convert(each.typed) == std::string(each.expected));
        }
        CHECK((t.base.exist(left) & known::asLearned) != 0);
    }
}

TEST_CASE(
    "a learned run of four that a shorter word crosses waits for it, and then holds or gives way whole") {
    TableFixture fixture = wordsToCut();
    fixture.homophones("ㄅㄢˇ", "版")
        .homophones("ㄕㄨ", "書")
        .homophones("ㄇㄚ", "媽")
        .homophones("ㄇㄚ˙", "媽");
    fixture.homophones("ㄕˋ", "是").word("出版", "ㄔㄨ ㄅㄢˇ", {12, 12}).word("媽媽", "ㄇㄚ ㄇㄚ˙", {12, 12});
    // A word of four that the run beats, and the shorter words that it holds.
    fixture.word("時月出版", "ㄕˊ ㄩㄝˋ ㄔㄨ ㄅㄢˇ", {11, 11});
    fixture.word("他是", "ㄊㄚ ㄕˋ", {10, 10}).word("我媽", "ㄨㄛˇ ㄇㄚ", {10, 10});
    struct Case {
        const char* run;
        const char* runSpelling;
        const char* typed;
        const char* expected;
        const char* marks;
    };
    const Case cases[] = {
        // 媽媽 goes on from the run that holds its start, which stays one word and keeps its vote.
        {"她是我媽", "ㄊㄚ ㄕˋ ㄨㄛˇ ㄇㄚ", "ㄊㄚ ㄕˋ ㄨㄛˇ ㄇㄚ ㄇㄚ˙", "她是我媽媽", "[------]  "},
        // Set aside for the 出版 that it cuts into, the run leaves its place to the word of four that it
        // beat among the words of four.
        {"在十月初", "ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "ㄕㄨ ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ ㄅㄢˇ", "書在時月出版",
         "    [------]"},
    };
    for (const Case& each : cases) {
        CAPTURE(std::string(each.expected));
        TestLine t(fixture);
        const SpelledWord run = t.word(each.run, each.runSpelling);
        t.base.learned().learn({{run, 2}});
        for (int pass = 0; pass < 3; ++pass) {
            CAPTURE(pass);
            CHECK(t.convert(each.typed) == std::string(each.expected));
            CHECK(t.marks() == std::string(each.marks));
        }
    }
}

TEST_CASE("a correction that keeps part of a word teaches nothing at once against that word elsewhere") {
    TestLine t(wordsToCut());
    // The user keeps 我 and 他 and replaces 家, twice.
    t.convert("ㄨㄛˇ ㄐㄧㄚ ㄧ ㄍㄜ˙");
    REQUIRE(t.correct(1, "加一") == "我加一個");
    t.convert("ㄊㄚ ㄐㄧㄚ ㄧ ㄍㄜ˙");
    REQUIRE(t.correct(1, "加一") == "他加一個");
    CHECK(t.convert("ㄉㄚˋ ㄐㄧㄚ ㄧ ㄍㄜ˙") == "大家一個");
    // 我加 and 他加 stand where 我家 and 他家 stood and hold nothing beside them: each waits for a
    // second vote, so that 我家 keeps its place wherever it is typed.
    CHECK(t.convert("ㄨㄛˇ ㄐㄧㄚ") == "我家");
    CHECK(t.convert("ㄊㄚ ㄐㄧㄚ ㄉㄚˋ") == "他家大");
    CHECK((t.base.exist(t.word("加一個", "ㄐㄧㄚ ㄧ ㄍㄜ˙")) & known::asUserWord) == 0);
    CHECK(t.convert("ㄧ ㄍㄜ˙") == "一個");
}

TEST_CASE("the shape-code engine chooses among the characters it is given") {
    TableFixture fixture;
    fixture.cangjie("A", "日曰").cangjie("ND", "子孑").word("日子");
    const auto tables = fixture.shape();
    customBase user(*tables);
    superBase base(user);
    translator line(base, lineFlags::all);
    const auto type = [&](std::initializer_list<std::string_view> units) {
        line.reset();
        for (const std::string_view characters : units) {
            analysisUnit unit;
            for (const std::string_view character : splitChars(characters))
                unit.codes.push_back(Big5Char::at(character).memoryOrder());
            line.insertUnit(line.unitCount(), unit);
        }
        return line.getResult(true).text;
    };
    CHECK(type({"曰日", "孑子", "。", "曰日"}) == "日子。曰");

    line.unit(0).fixed = "曰"_b5;
    line.unit(1).fixed = "子"_b5;
    line.markUpdate(0);
    line.requestLearnInclude(0, 2, translator::confirmVote);
    line.translate();
    CHECK(type({"日曰", "孑子"}) == "曰子");
    CHECK(type({"日", "孑子"}) == "日子");
}

// Three characters made of shorter words wait for their second vote there, and so do four.
TEST_CASE("the shape-code engine doubts a correction's neighbours as far as four characters") {
    TableFixture fixture;
    fixture.cangjie("B", "月").cangjie("A", "日").word("金木").word("銀林");
    const auto tables = fixture.shape();
    customBase user(*tables);
    superBase base(user);
    translator line(base, lineFlags::all);
    for (const std::string_view characters : {"月", "日", "金銀", "木林"}) {
        analysisUnit unit;
        for (const std::string_view character : splitChars(characters))
            unit.codes.push_back(Big5Char::at(character).memoryOrder());
        line.insertUnit(line.unitCount(), unit);
    }
    REQUIRE(line.getResult(true).text == "月日金木");
    line.learnInclude(2, 2, translator::rejectVote);
    line.unit(2).fixed = "銀"_b5;
    line.unit(3).fixed = "林"_b5;
    line.markUpdate(2);
    line.requestLearnInclude(2, 2, translator::confirmVote);
    line.translate();
    const TempFolder scratch;
    REQUIRE(base.learned().dump(scratch / "votes"));
    const std::string votes = fileText(scratch / "votes");
    CHECK(votes.find("(+0)D  日銀林") != std::string::npos);
    CHECK(votes.find("(+0)D  月日銀林") != std::string::npos);
}

TEST_CASE("a trace names the words that competed for the unit") {
    TestLine t(everydayWords());
    t.convert("ㄉㄜ˙ ㄔㄥˊ ㄕˋ");
    std::vector<std::string> lines;
    t.line.traceTranslation(2, [&](std::string_view text) { lines.emplace_back(text); });
    CHECK(lines ==
          std::vector<std::string>{"城市 at 1: left 12, right 12, chosen", "程式 at 1: left 11, right 11"});
    CHECK(t.text() == "的城市");
}

} // namespace kavel::test
