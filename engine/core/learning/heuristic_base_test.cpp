#include "engine/core/learning/heuristic_base.h"

#include "engine/testing/table_fixture.h"
#include "support/io/file.h"
#include "tests/support/test.h"

#include <filesystem>

namespace kavel::test {
namespace {

using namespace engine;

TableFixture twoWords() {
    TableFixture fixture;
    fixture.word("城市", "ㄔㄥˊ ㄕˋ").word("市場", "ㄕˋ ㄔㄤˇ");
    return fixture;
}

// One run of a program over the user's files.
struct Learner {
    std::unique_ptr<PhoneticBase> tables;
    customBase user{*tables};
    heuristicBase learned{user};

    explicit Learner(const std::string& name, const TableFixture& fixture = twoWords())
        : tables(fixture.phonetic()) {
        user.loadCustomBase(name);
        learned.loadHeuristic();
    }
    SpelledWord word(std::string_view text) const {
        return spelled(*tables, text, text.size() == 4 ? "ㄔㄥˊ ㄕˋ" : "ㄔㄥˊ ㄕˋ ㄕˋ");
    }
    Promotion vote(std::string_view text, std::int8_t value) { return learned.learn({{word(text), value}}); }
    bool offers(std::string_view text) const { return learned.existHeurVoc(word(text)); }
};

struct UserFiles {
    TempFolder folder;
    std::string name = folder / "USER";
    std::string path = name + ".LRN";

    std::vector<learnRecord> saved(Learner& learner) const {
        REQUIRE(learner.learned.saveHeuristic());
        return LearnFile::parse(*readFile(path))->records;
    }
};

} // namespace

TEST_CASE("votes add up, and a contrary one counts double towards forgetting") {
    struct Case {
        const char* word;
        std::vector<std::int8_t> votes;
        std::optional<int> left;
    };
    // 程式 is the user's, 城市 is in the tables, and 成事 is neither. A vote against a word of the
    // tables only takes back the votes for it.
    const Case cases[] = {
        {"城市", {1, 2}, 3},   {"城市", {2, -1}, 1},  {"城市", {2, -2}, {}}, {"城市", {3, -2}, {}},
        {"程式", {-3, 1}, -2}, {"程式", {-2, 1}, {}}, {"城市", {-2}, {}},    {"成事", {-2}, {}},
    };
    for (const Case& each : cases) {
        const UserFiles files;
        Learner learner(files.name);
        learner.user.addCustVoc(learner.word("程式"), WordType::added);
        for (const std::int8_t vote : each.votes)
            CHECK(learner.vote(each.word, vote) == Promotion::none);
        const std::vector<learnRecord> records = files.saved(learner);
        CHECK((records.empty() ? std::nullopt : std::optional<int>(records[0].vote)) == each.left);
    }
}

// 它們的 adds to 它們 only 的, which goes beside anything: it stands where its votes set it above each
// weight of every word of the tables over 他們's units, as 它們 alone would have to.
TEST_CASE_FIXTURE(UserFiles, "a learned phrase that adds only what goes beside anything beats each rival") {
    struct Case {
        engine::Weights heavy;
        engine::Weights long_;
        bool stands;
        bool usersOwn = false; // 她們 is also the user's word
    };
    // 它們 weighs {13, 13}, so two votes give 它們的 {16, 16}.
    const Case cases[] = {
        {{15, 5}, {10, 15}, true},
        // The heaviest by base weight is light on its right, but another word is heavier there.
        {{15, 5}, {10, 17}, false},
        {{17, 5}, {10, 5}, false},
        // The user's own words weigh more than those of the tables.
        {{10, 5}, {10, 5}, false, true},
    };
    for (const Case& each : cases) {
        CAPTURE(each.long_.lengthWeight);
        const std::uint8_t besideAnything =
            engine::gnRuleManager{}.special(engine::SpecialClass::besideAnything);
        const char reading[] = {static_cast<char>(besideAnything), 0};
        TableFixture fixture;
        fixture.word("他們", "ㄊㄚ ㄇㄣ˙", each.heavy)
            .word("她們", "ㄊㄚ ㄇㄣ˙", each.long_)
            .word("它們", "ㄊㄚ ㄇㄣ˙", {13, 13})
            .word("的", "ㄉㄜ˙")
            .reading(asBytes({reading, 2}));
        const UserFiles files;
        Learner learner(files.name, fixture);
        if (each.usersOwn)
            learner.user.addCustVoc(spelled(*learner.tables, "她們", "ㄊㄚ ㄇㄣ˙"), WordType::added);
        const engine::SpelledWord phrase = spelled(*learner.tables, "它們的", "ㄊㄚ ㄇㄣ˙ ㄉㄜ˙");
        learner.learned.learn({{phrase, 2}});
        const std::vector<engine::UnitCode> codes = codesOf(*learner.tables, "ㄊㄚ ㄇㄣ˙ ㄉㄜ˙");
        std::vector<engine::Alternatives> units;
        for (const engine::UnitCode& code : codes)
            units.emplace_back(&code, 1);
        engine::Candidates offered;
        learner.learned.getHeurVocs(units, offered);
        CHECK(offered.size() == (each.stands ? 1U : 0U));
    }
}

TEST_CASE_FIXTURE(UserFiles, "four votes change the user's base") {
    Learner learner(name);
    const auto twice = [&](std::string_view word, std::int8_t vote) {
        CHECK(learner.vote(word, vote) == Promotion::none);
        return learner.vote(word, vote);
    };
    CHECK(twice("成事", 2) == Promotion::wordAdded);
    CHECK(Learner(name).user.existCustVoc(learner.word("成事"), WordType::added));
    CHECK(twice("成事", 2) == Promotion::none);
    CHECK(twice("成事", -2) == Promotion::userWordDeleted);
    CHECK(twice("城市", -2) == Promotion::none);
    CHECK_FALSE(learner.user.existCustVoc(learner.word("城市"), WordType::suppressed));
    CHECK(saved(learner).empty());

    SUBCASE("only the longest word, and its rivals are forgotten") {
        const std::vector<learnRecord> batch{{learner.word("成事"), 2}, {learner.word("成事事"), 2}};
        learner.learned.learn(batch);
        learner.vote("程式", 1);
        learner.learned.learn({{spelled(*learner.tables, "市場", "ㄕˋ ㄔㄤˇ"), 1}});
        CHECK(learner.learned.learn(batch) == Promotion::wordAdded);
        CHECK(learner.user.existCustVoc(learner.word("成事事"), WordType::added));
        CHECK_FALSE(learner.user.existCustVoc(learner.word("成事"), WordType::added));
        REQUIRE(saved(learner).size() == 1);
        CHECK(saved(learner)[0].word.text() == "市場");
    }
    SUBCASE("a word that the base refuses keeps its votes") {
        SpelledWord other = learner.word("成事");
        for (int i = 0; i < static_cast<int>(UserWords::maxWordsOfEntry); ++i) {
            other.chars[0] = Big5Char::fromOrdinal("一"_b5.ordinal() + i);
            learner.user.addCustVoc(other, WordType::added);
        }
        CHECK(twice("程式", 2) == Promotion::none);
        CHECK(learner.offers("程式"));
        learner.user.delCustVoc(other, WordType::added);
        CHECK(learner.vote("程式", 1) == Promotion::wordAdded);
    }
}

TEST_CASE_FIXTURE(UserFiles,
                  "what the user accepts weighs the words on the list, and changes the base in nothing") {
    Learner learner(name);
    const auto accept = [&](std::int8_t vote) {
        return learner.learned.learn({{learner.word("成事"), vote}}, Evidence::accepted);
    };
    CHECK(accept(1) == Promotion::none);
    CHECK(saved(learner).empty());
    learner.vote("成事", 2);
    for (int i = 0; i < 5; ++i)
        CHECK(accept(1) == Promotion::none);
    CHECK(saved(learner)[0].vote == 3);
    CHECK_FALSE(learner.user.existCustVoc(learner.word("成事"), WordType::added));
    // Against it, it is one vote for one: no double count towards forgetting.
    for (int i = 0; i < 2; ++i)
        accept(-1);
    CHECK(learner.offers("成事"));
    accept(-1);
    CHECK_FALSE(learner.offers("成事"));
}

TEST_CASE_FIXTURE(UserFiles,
                  "votes against a word of the tables that a file still holds do not suppress it") {
    {
        const Learner writer(name);
        learnRecord against{writer.word("城市"), -3};
        for (int i = 0; i < against.word.length; ++i)
            against.word.codes[i] = writer.tables->codes().toStored(against.word.codes[i]);
        REQUIRE(replaceFile(path, LearnFile{{against}}.serialize()));
    }
    Learner learner(name);
    CHECK(learner.vote("城市", -2) == Promotion::none);
    CHECK_FALSE(learner.user.existCustVoc(learner.word("城市"), WordType::suppressed));
    CHECK(saved(learner).empty());
}

TEST_CASE_FIXTURE(UserFiles, "the shape engine's votes suppress a word of its tables, and lift that again") {
    const auto tables = twoWords().shape();
    customBase user(*tables);
    user.loadCustomBase(name);
    heuristicBase learned(user);
    const auto twice = [&](std::int8_t vote) {
        CHECK(learned.learn({{spelled("城市"), vote}}) == Promotion::none);
        return learned.learn({{spelled("城市"), vote}});
    };
    CHECK(twice(-2) == Promotion::mainWordSuppressed);
    CHECK(twice(-2) == Promotion::none);
    CHECK(twice(2) == Promotion::suppressionLifted);
}

TEST_CASE_FIXTURE(UserFiles, "a full list loses its oldest word among those with the weakest vote") {
    Learner learner(name);
    const auto numbered = [&](int number) {
        return Big5Char::fromOrdinal("一"_b5.ordinal() + number).text() + "事";
    };
    for (int i = 0; i <= 500; ++i)
        learner.vote(numbered(i), i < 10 ? 2 : 1);
    CHECK(saved(learner).size() == 500);
    CHECK(learner.offers(numbered(0)));
    CHECK_FALSE(learner.offers(numbered(10)));
    CHECK(learner.offers(numbered(11)));
}

TEST_CASE_FIXTURE(UserFiles,
                  "a full list loses a word that holds a shorter learned one before an older word") {
    Learner learner(name);
    const auto numbered = [&](int number) {
        return Big5Char::fromOrdinal("一"_b5.ordinal() + number).text() + "事";
    };
    const std::string holder = numbered(0) + "是";
    learner.vote(numbered(1), 2);
    learner.vote(numbered(0), 2);
    learner.vote(holder, 2);
    for (int i = 2; i <= 499; ++i)
        learner.vote(numbered(i), 2);
    CHECK(saved(learner).size() == 500);
    CHECK(learner.offers(numbered(1)));
    CHECK(learner.offers(numbered(0)));
    CHECK_FALSE(learner.offers(holder));
}

TEST_CASE_FIXTURE(UserFiles, "a full list keeps one context of a correction before two of another") {
    Learner learner(name);
    const auto numbered = [&](int number) {
        return Big5Char::fromOrdinal("一"_b5.ordinal() + number).text() + "事";
    };
    // Two contexts of one correction of 城市, learned after a word of another correction.
    const SpelledWord before = spelled(*learner.tables, "市城市", "ㄕˋ ㄔㄥˊ ㄕˋ");
    const SpelledWord after = spelled(*learner.tables, "城市場", "ㄔㄥˊ ㄕˋ ㄔㄤˇ");
    learner.vote(numbered(0), 2);
    learner.learned.learn({{before, 2}});
    learner.learned.learn({{after, 2}});
    for (int i = 1; i <= 498; ++i)
        learner.vote(numbered(i), 2);
    CHECK(saved(learner).size() == 500);
    CHECK(learner.offers(numbered(0)));
    CHECK_FALSE(learner.learned.existHeurVoc(before));
    CHECK(learner.learned.existHeurVoc(after));
}

TEST_CASE_FIXTURE(UserFiles, "learned words outlive the program") {
    Learner first(name);
    CHECK(first.learned.saveHeuristic());
    CHECK_FALSE(fileExists(path));
    first.learned.learn({{first.word("成事"), 2, true}});
    first.vote("成事", 1);
    REQUIRE(first.learned.saveHeuristic());

    ByteWriter expected;
    expected.u32(1);
    expected.u8(1);
    expected.u8(0x12);
    expected.u16(parseSyllable("ㄔㄥˊ").value);
    expected.u16(parseSyllable("ㄕˋ").value);
    expected.zeros(4);
    expected.field("成事", 8);
    const Bytes image = expected.take();
    CHECK(readFile(path) == image);

    SUBCASE("even through tables that lack their readings") {
        TableFixture other;
        other.word("市場", "ㄕˋ ㄔㄤˇ");
        Learner second(name, other);
        second.learned.learn({{spelled(*second.tables, "是場", "ㄕˋ ㄔㄤˇ"), 2}});
        CHECK(saved(second).size() == 2);
        CHECK(Learner(name).offers("成事"));
        CHECK(readFile(name + ".~RN") == image);
    }
    SUBCASE("loading again keeps unsaved votes, unless the file has changed") {
        first.vote("程式", 2);
        CHECK(first.learned.loadHeuristic());
        CHECK(first.offers("程式"));

        Learner second(name);
        second.vote("乘勢", 2);
        REQUIRE(second.learned.saveHeuristic());
        first.learned.loadHeuristic();
        CHECK(first.offers("乘勢"));
        CHECK_FALSE(first.offers("程式"));
    }
    SUBCASE("a save that fails is made up for by the next") {
        first.vote("程式", 2);
        const std::filesystem::path place = folder.path().substr(0, folder.path().size() - 1);
        std::filesystem::rename(place, place.string() + ".away");
        const bool savedWhileAway = first.learned.saveHeuristic();
        std::filesystem::rename(place.string() + ".away", place);
        CHECK_FALSE(savedWhileAway);
        CHECK(saved(first).size() == 2);
    }
    SUBCASE("what a save cut short left behind goes when another program loads the files") {
        for (const std::string& draft : {draftPathOf(path), draftPathOf(name + ".~RN")})
            writeText(draft, "");
        Learner second(name);
        CHECK(second.offers("成事"));
        CHECK_FALSE(fileExists(draftPathOf(path)));
        CHECK_FALSE(fileExists(draftPathOf(name + ".~RN")));
    }
    SUBCASE("a damaged file gives what it can") {
        forEachDamagedCopy(image, [&](ByteView damaged) {
            writeText(path, asText(damaged));
            first.learned.loadHeuristic();
            first.vote("成事", 1);
            CHECK(first.learned.dump(folder / "votes"));
        });
    }
}

TEST_CASE_FIXTURE(UserFiles, "what is learned while the folder is away waits for the next save") {
    Learner learner(name);
    REQUIRE(learner.vote("成事", 2) == Promotion::none);
    const std::filesystem::path place = folder.path().substr(0, folder.path().size() - 1);
    std::filesystem::rename(place, place.string() + ".away");
    const Promotion added = learner.vote("成事", 2);
    learner.vote("程式", 2);
    const bool savedWhileAway = learner.learned.saveHeuristic();
    // Reading the files again while they are away loses nothing either.
    learner.user.loadCustomBase(name);
    learner.learned.loadHeuristic();
    std::filesystem::rename(place.string() + ".away", place);

    CHECK(added == Promotion::wordAdded);
    CHECK_FALSE(savedWhileAway);
    CHECK(learner.user.existCustVoc(learner.word("成事"), WordType::added));
    CHECK(learner.offers("程式"));
    REQUIRE(learner.learned.saveHeuristic());
    const Learner later(name);
    CHECK(later.user.existCustVoc(later.word("成事"), WordType::added));
    CHECK(later.offers("程式"));
}

TEST_CASE_FIXTURE(UserFiles, "the votes that made a word stay on file until the word is") {
    Learner learner(name);
    REQUIRE(learner.vote("成事", 2) == Promotion::none);
    REQUIRE(learner.learned.saveHeuristic());
    // A .DIC that cannot be written to, beside a .LRN that can.
    std::filesystem::remove(name + ".DIC");
    std::filesystem::create_directory(name + ".DIC");
    REQUIRE(learner.vote("成事", 2) == Promotion::wordAdded);
    CHECK_FALSE(learner.learned.saveHeuristic());
    // The run ends here, with the word still held.
    std::filesystem::remove(name + ".DIC");
    const Learner later(name);
    CHECK(later.offers("成事"));
}

TEST_CASE("of an overlong file the first 500 records are used") {
    learnRecord record{spelled("日子"), 1};
    CHECK(LearnFile::parse(LearnFile{std::vector(600, record)}.serialize())->records ==
          std::vector(500, record));
}

} // namespace kavel::test
