#include "engine/core/user/custom_base.h"

#include "engine/core/user/change_files.h"
#include "engine/testing/table_fixture.h"
#include "support/formats/udd_file.h"
#include "support/io/file.h"
#include "tests/support/test.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;
using namespace std::string_view_literals;

namespace {

TableFixture sample() {
    TableFixture fixture;
    fixture.word("城市化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ").word("阿", "ㄚ");
    fixture.cangjie("gihs", "城").cangjie("ylb", "市").cangjie("op", "化");
    return fixture;
}

template <class Base>
struct User {
    std::unique_ptr<Base> tables;
    TempFolder folder{};
    customBase base{*tables};

    short load() { return base.loadCustomBase(folder / "USER"); }
    std::string path(const char* extension) const { return folder / "USER" + extension; }
    std::string file(const char* extension) const { return fileText(path(extension)); }
    void write(const char* extension, std::string_view text) const { writeText(path(extension), text); }

    // Every word, a suppressed one behind its mark.
    std::string words() const {
        std::string text;
        for (long entry = 0; base.getIndexedVoc(entry, 0); ++entry) {
            for (int i = 0; const auto found = base.getIndexedVoc(entry, i); ++i)
                text += (found->type == WordType::suppressed ? "%" : "") + found->word.text() + ' ';
        }
        return text;
    }

    std::string shorthand(std::string_view pattern = "*", std::size_t maxRuns = 9) const {
        std::string text;
        for (const auto& [first, count] : base.shorthand().key2phrases(pattern, maxRuns)) {
            for (int i = first; i < first + count; ++i)
                text += base.shorthand().getIndexedPhrase(i)->key + '=' +
                        base.shorthand().getIndexedPhrase(i)->phrase + '|';
        }
        return text;
    }
};

struct PhoneticUser : User<PhoneticBase> {
    PhoneticUser() : User{sample().phonetic()} { load(); }

    UserStatus add(std::string_view text, std::string_view spelling, WordType type = WordType::added) {
        return base.addCustVoc(spelled(*tables, text, spelling), type);
    }
    UserStatus remove(std::string_view text, std::string_view spelling, WordType type = WordType::added) {
        return base.delCustVoc(spelled(*tables, text, spelling), type);
    }
};

struct ShapeUser : User<ShapeBase> {
    ShapeUser() : User{sample().shape()} { load(); }
};

std::string nthCharacter(int n) {
    return Big5Char::fromOrdinal("一"_b5.ordinal() + n).text();
}

} // namespace

TEST_CASE_FIXTURE(PhoneticUser, "words are added and deleted under their syllables") {
    CHECK(add("城市", "ㄔㄥˊ ㄕˋ", WordType::suppressed) == UserStatus::done);
    for (const char* text : {"程式", "乘勢", "成事"})
        CHECK(add(text, "ㄔㄥˊ ㄕˋ") == UserStatus::done);
    CHECK(add("誠", "ㄔㄥˊ") == UserStatus::done);
    CHECK(add("乘勢", "ㄔㄥˊ ㄕˋ") == UserStatus::alreadyThere);
    CHECK(remove("城市", "ㄔㄥˊ ㄕˋ") == UserStatus::notInEntry);
    CHECK(remove("市", "ㄕˋ") == UserStatus::noEntry);
    CHECK(remove("程式", "ㄔㄥˊ ㄕˋ") == UserStatus::done);
    CHECK(words() == "誠 成事 乘勢 %城市 ");

    const std::vector<UnitCode> codes = codesOf(*tables, "ㄕˋ ㄔㄥˊ");
    const Alternatives units[] = {codes, codes};
    Candidates found;
    base.getCustVocs(units, found);
    base.getCustVocs({units, 1}, found);
    REQUIRE(textOf(found) == "成事 乘勢 誠 ");
    CHECK(found[1].wordClass == WordClass::user);
    CHECK(found[1].alternatives == std::array<std::uint8_t, 4>{1, 0});
    CHECK(found[1].weights.lengthWeight == 20);
    CHECK(found[2].weights.baseWeight == 2);

    const std::vector<sameVocIndex> index = base.getVocIndexArray();
    REQUIRE(index.size() == 2);
    CHECK(+index[0].position == 1);
    CHECK(index[0].extraWords == 1);
    CHECK(+index[1].position == 4);

    for (int i = 0; i < 16; ++i)
        CHECK(add(nthCharacter(i), "ㄚ") == UserStatus::done);
    CHECK(add("啊", "ㄚ") == UserStatus::alreadyThere);
}

TEST_CASE_FIXTURE(PhoneticUser, "every change is logged, and outlives any number of loads") {
    add("程式", "ㄔㄥˊ ㄕˋ");
    add("阿", "ㄚ", WordType::suppressed);
    CHECK(load() == (customized::changesApplied | customized::wordChanges));
    CHECK(file(".DIC").empty());
    CHECK(file(".~IC") == "\r\n  程式                   ㄔㄥˊ ㄕˋ "
                          "\r\n %阿                     ㄚ ");

    add("化", "ㄏㄨㄚˋ");
    remove("阿", "ㄚ", WordType::suppressed);
    CHECK(file(".DIC").ends_with("\r\n        -%阿             ㄚ "));
    load();
    load();
    CHECK(words() == "化 程式 ");

    REQUIRE(base.dump(path(".TXT")));
    CHECK(file(".TXT") == "\r\n  化                     ㄏㄨㄚˋ "
                          "\r\n  程式                   ㄔㄥˊ ㄕˋ "
                          "\r\n**** 輔助辭典總計 2 詞 ****\r\n");
}

TEST_CASE_FIXTURE(PhoneticUser, "a refused word stays in its file, with the reason once") {
    write(".DIC", "程式 ㄔㄥˊㄕˋ\n\n程x式 ㄔㄥˊ\n- ㄕˋ\n一二三四五 ㄚ\n城市化 ㄔㄥˊ ㄕˋ\n城市 ㄔㄥˊ ㄅㄧㄤ");
    for (int round = 0; round < 2; ++round) {
        CHECK((load() & customized::wordChangesFaulty));
        CHECK(file(".DIC") == "程x式 ㄔㄥˊ 詞彙包含半形字元\r\n- ㄕˋ 詞不見了\r\n一二三四五 ㄚ 詞長超過四\r\n"
                              "城市化 ㄔㄥˊ ㄕˋ 注音個數不符\r\n城市 ㄔㄥˊ ㄅㄧㄤ 注音個數不符\r\n");
        CHECK(words() == "程式 ");
    }
}

TEST_CASE_FIXTURE(PhoneticUser, "a save that fails loses nothing") {
    add("程式", "ㄔㄥˊ ㄕˋ");
    load();
    const std::string saved = file(".UDB");
    add("化", "ㄏㄨㄚˋ");
    write(".BOX", "a 甲");

    REQUIRE(mkdir(draftPathOf(path(".UDB")).c_str(), 0700) == 0); // in the way of the draft
    load();
    CHECK(file(".UDB") == saved);
    CHECK(words() == "化 程式 ");

    rmdir(draftPathOf(path(".UDB")).c_str());
    load();
    CHECK(words() == "化 程式 ");
    CHECK(shorthand() == "A=甲|");
    CHECK(file(".~DB") == saved);
}

TEST_CASE_FIXTURE(PhoneticUser, "what a save cut short left behind goes at the next load, and only that") {
    add("程式", "ㄔㄥˊ ㄕˋ");
    const char* saved[] = {".DIC", ".UDB", ".~DB", ".BOX", ".~IC"};
    for (const char* name : saved)
        writeText(draftPathOf(path(name)), "");
    write(".DIC.new", "theirs");
    load();
    for (const char* name : saved)
        CHECK_FALSE(fileExists(draftPathOf(path(name))));
    CHECK(file(".DIC.new") == "theirs");
    CHECK(words() == "程式 ");
}

TEST_CASE_FIXTURE(PhoneticUser, "a word waits while the tables lack its reading") {
    add("化", "ㄏㄨㄚˋ");
    load();
    const auto fewer = TableFixture().homophones("ㄚ", "阿").phonetic();
    customBase other(*fewer);
    write(".DIC", "啊 ㄚ");
    other.loadCustomBase(folder / "USER");
    CHECK(other.getIndexedVoc(0, 0)->word.codes[0] == noCode);
    load();
    CHECK(base.existCustVoc(spelled(*tables, "化", "ㄏㄨㄚˋ"), WordType::added));
    CHECK(words() == "化 啊 ");
}

TEST_CASE("a change file keeps what was refused, and what was appended after it was read") {
    const TempFolder folder;
    const std::string path = folder / "USER.DIC";
    struct Case {
        std::string_view appended;
        std::string_view refused;
        std::string_view rewrittenAs; // by another program, when not empty
        std::string_view kept;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"\r\n乙 ㄧˇ", "", "", "\r\n乙 ㄧˇ"},
        {"\r\n乙 ㄧˇ", "x 詞彙包含半形字元\r\n", "", "x 詞彙包含半形字元\r\n\r\n乙 ㄧˇ"},
        {"", "", "丙 ㄅㄧㄥˇ", "丙 ㄅㄧㄥˇ"},
    };
    for (const auto& [appended, refused, rewrittenAs, kept] : cases) {
        CAPTURE(kept);
        writeText(path, "甲 ㄐㄧㄚˇ\r\nx\r\n");
        const std::optional<Bytes> read = readFile(path);
        writeText(path, rewrittenAs.empty() ? std::string(asText(*read)).append(appended)
                                            : std::string(rewrittenAs));
        keepOnlyRefused(path, read, refused);
        CHECK(fileText(path) == kept);
    }
}

TEST_CASE_FIXTURE(PhoneticUser, "the compiled base has its layout, and a damaged one is left alone") {
    write(".DIC", "一乙丁 ㄚ ㄚ ㄚ");
    write(".BOX", "ㄆ 七");
    load();
    // The size of a word's entry is the units of its block: three codes and three characters.
    const std::string sound = file(".UDB");
    CHECK(sound == "\1\0\0\0\2\0\0\0\x0D\0\0\0"
                   "\4\0\0\0\6\3"
                   "\4\0\0\0\3\0\0"
                   "\x0A\0\0\0\3\0\1"
                   "\0\0\0\0\0\0\0\0"
                   "\x08\x2C\x08\x2C\x08\x2C一乙丁"
                   "\2\0七\0\0"sv);
    // Earlier versions gave the number of words there.
    std::string earlier = sound;
    earlier[16] = 1;
    write(".UDB", earlier);
    load();
    CHECK(words() == "一乙丁 ");
    CHECK(shorthand() == "888=一乙丁|q=七|");
    write(".UDB", sound);
    CHECK(base.damagedFile().empty());

    forEachDamagedCopy(asBytes(sound), [&](ByteView damaged) {
        write(".UDB", asText(damaged));
        if (load() != 0) {
            REQUIRE(damaged.size() == sound.size());
            words();
            shorthand();
            return;
        }
        REQUIRE(base.name().empty());
        REQUIRE(base.damagedFile() == path(".UDB"));
        REQUIRE(words().empty());
        REQUIRE(add("啊", "ㄚ") == UserStatus::notSaved);
        REQUIRE(words() == "啊 ");
        REQUIRE(file(".UDB") == asText(damaged));
    });
}

TEST_CASE_FIXTURE(PhoneticUser, "shorthand is found by its keys on the layout in use") {
    write(".BOX", "Addr\t台北市\t功德路\r\nㄅㄆ 抱歉\nad 廣告\nnothing\n");
    CHECK(load() == (customized::changesApplied | customized::shorthandChanges));
    add("城市化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ");
    add("程式化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ");
    CHECK(shorthand() == "1q=抱歉|AD=廣告|ADDR=台北市 功德路|tgc=城市化|tgc=程式化|");
    CHECK(shorthand("ad") == "AD=廣告|");
    CHECK(shorthand("a??*") == "ADDR=台北市 功德路|");
    CHECK(shorthand("???*", 1) == "ADDR=台北市 功德路|tgc=城市化|tgc=程式化|");
    CHECK(shorthand("?", 1).empty());

    remove("城市化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ");
    load();
    base.setLayoutKeys(hsuKeyOrder);
    CHECK(shorthand() == "AD=廣告|ADDR=台北市 功德路|bp=抱歉|vch=程式化|");
    CHECK(shorthand("??") == "AD=廣告|bp=抱歉|");
    CHECK(shorthand("??", 1) == "AD=廣告|");
}

TEST_CASE_FIXTURE(PhoneticUser, "refused shorthand stays in its file under the reason") {
    const std::string longKey = std::string(51, 'k') + " 丙";
    const std::string longPhrase = "p " + std::string(256, 'p');
    write(".BOX", "好 甲\naㄅ 乙\nok 好\n" + longKey + '\n' + longPhrase);
    const std::string refused = "---------- 非注音的全形略語鍵或少空一格\r\n好 甲\r\n"
                                "---------- 半形注音夾雜的略語鍵\r\naㄅ 乙\r\n"
                                "---------- 略語鍵最多 50 個\r\n" +
                                longKey + "\r\n---------- 略語長度超過 255 字元\r\n" + longPhrase + "\r\n";
    CHECK((load() & customized::shorthandChangesFaulty));
    CHECK(file(".BOX") == refused + "---------- 讀到 5 行其中 4 行有錯\r\n");
    load();
    CHECK(file(".BOX") == refused + "---------- 讀到 9 行其中 4 行有錯\r\n");
    CHECK(shorthand() == "OK=好|");
}

TEST_CASE_FIXTURE(ShapeUser, "the shape-code engine files words by their characters alone") {
    write(".DIC", "城市化 \n%市\n");
    write(".BOX", "Addr 台北\n\t新竹\nㄅ 甲\n 乙\n");
    load();
    base.addCustVoc(spelled("市化"), WordType::added);
    CHECK(file(".DIC") == "\r\n  市化                     ");
    CHECK(file(".BOX").starts_with("---------- 略語索引鍵不可用中文表示\r\nㄅ 甲\r\n"
                                   "---------- 略語索引鍵不可用中文表示\r\nㄅ 乙\r\n"));
    load();
    CHECK(words() == "市化 城市化 %市 ");
    CHECK(file(".UDB")[16] == 1); // the number of words of the first entry
    CHECK(shorthand() == "addr=台北|addr=新竹|gyo=城市化|");
}

TEST_CASE_FIXTURE(PhoneticUser, "a phrase file is imported for this run only") {
    std::string longest;
    for (int i = 0; i < 40; ++i)
        longest += "長";
    const Bytes udd =
        UddFile{{{"Hi", "你好 嗎"}, {"no", longest + 'x'}, {"averylongkey", longest}}}.serialize();
    write(".UDD", asText(udd));
    std::string progress;
    CHECK(base.loadUddBase(path(".UDD"), [&](std::size_t done, std::size_t total) {
        progress += std::to_string(done) + '/' + std::to_string(total) + ' ';
    }));
    CHECK(progress == "0/3 1/3 2/3 3/3 ");
    CHECK(shorthand() == "averylongkey=" + longest + "|Hi=你好 嗎|");
    CHECK(shorthand("HI") == "Hi=你好 嗎|");

    write(".UDD", asText(udd).substr(0, udd.size() - 1));
    CHECK_FALSE(base.loadUddBase(path(".UDD")));
    CHECK_FALSE(base.loadUddBase(path(".NIL")));

    add("化", "ㄏㄨㄚˋ");
    load();
    CHECK(shorthand().empty());
}

TEST_CASE_FIXTURE(ShapeUser, "a phrase file's keys are cut to seven bytes, and its phrases are whole") {
    // The keys of a file of the phrase editor have up to twenty bytes.
    const Bytes udd = UddFile{
        {{"abcdefghi", "你好"},
         {"abcdefghijklmnopqrst", "台北 市"},
         {"abcdef中", "中文"},
         {"short", "短"}}}.serialize();
    write(".UDD", asText(udd));
    REQUIRE(base.loadUddBase(path(".UDD")));
    CHECK(shorthand() == "abcdef=中文|abcdefg=你好|abcdefg=台北 市|short=短|");
}
