// The word list: what it reads, and what a save leaves for the engine.
#include "dictools/lexforge/word_list.h"

#include "support/io/file.h"
#include "support/text/big5.h"
#include "tests/support/test.h"

#include <sys/stat.h>

using namespace kavel;
using namespace kavel::dictools;
using namespace kavel::test;
using Outcome = RecordStore::Outcome;

TEST_CASE("a save writes the deletions and then every word, behind the lines that still wait") {
    const TempFolder folder;
    const std::string dic = folder / "USER.DIC";
    writeText(folder / "USER.DEL", "-丙 ㄅㄧㄥˇ\r\n");
    WordList words(folder / "USER", WordKeys::zhuyin);
    REQUIRE(words.open({{"ㄧˇ", "乙"}, {"ㄐㄧㄚˇ", "甲"}, {"ㄅㄧㄥˇ", "丙"}}));
    CHECK(words.getText(2) == "ㄧˇ" + std::string(36, ' ') + "乙" + std::string(8, ' '));

    words.deleteAt(std::vector<std::size_t>{1});
    words.modifyAt(1, {"ㄧˇ", "已"});
    REQUIRE(words.save());
    CHECK(fileText(dic) == "-甲 ㄐㄧㄚˇ\r\n-乙 ㄧˇ\r\n丙 ㄅㄧㄥˇ\r\n已 ㄧˇ\r\n");
    CHECK_FALSE(fileExists(folder / "USER.DEL"));

    // No engine has loaded the file, and the control centre has added to it.
    REQUIRE(appendToFile(dic, asBytes("\r\n %丁   ㄉㄧㄥ ")));
    words.deleteAt(std::vector<std::size_t>{1});
    const std::string before = fileText(dic);
    REQUIRE(mkdir(draftPathOf(dic).c_str(), S_IRWXU) == 0);
    CHECK_FALSE(words.save());
    CHECK(fileText(dic) == before);
    removeFile(draftPathOf(dic));
    REQUIRE(words.save());
    CHECK(fileText(dic) == "-甲 ㄐㄧㄚˇ\r\n-乙 ㄧˇ\r\n已 ㄧˇ\r\n %丁   ㄉㄧㄥ \r\n-已 ㄧˇ\r\n丙 ㄅㄧㄥˇ\r\n");
}

TEST_CASE("a word whose deletion cannot be noted stays") {
    const TempFolder folder;
    WordList words(folder / "gone/USER", WordKeys::none);
    words.open({{"", "甲乙"}});
    CHECK(words.modifyAt(0, {"", "丙丁"}).outcome == Outcome::notWritten);
    CHECK(dicLines(words.records(), Change::add) == "甲乙 \r\n");
}

TEST_CASE("word lists") {
    using enum WordKeys;
    const struct {
        WordKeys keys;
        std::string text;
        std::string lines;
        std::optional<BadLine> bad = {};
    } cases[] = {
        {zhuyin, "  甲乙   ㄐㄧㄚˇ ㄧˇ \r\n\r\n丙\r\n   -丁 ㄉㄧㄥ\r\n %戊 ㄨˋ", "甲乙 ㄐㄧㄚˇ ㄧˇ\r\n"},
        {none, "甲乙 ㄐㄧㄚˇ\n丙" + std::string(300, ' ') + "丁", "甲乙 \r\n丙 \r\n"},
        {none, "甲\n乙b\n丙", "甲 \r\n", BadLine{2, Fault::halfWidthWord}},
        {none, "甲\xA4", "", BadLine{1, Fault::halfWidthWord}},
        {none, "甲\x80", "", BadLine{1, Fault::notBig5}},
        {none, "甲乙丙丁\n甲乙丙丁戊", "甲乙丙丁 \r\n", BadLine{2, Fault::longWord}},
        {zhuyin, "甲乙 ㄐㄧㄚˇ", "", BadLine{1, Fault::badSpelling}},
        {zhuyin, "甲乙 ㄐㄧㄚˇ" + std::string(30, ' ') + "ㄧˇ", "", BadLine{1, Fault::badSpelling}},
    };
    for (const auto& [keys, text, lines, bad] : cases) {
        const ImportedText read = readWordList(text, keys);
        CHECK(dicLines(read.records, Change::add) == lines);
        CHECK(read.badLines == (bad ? std::vector{*bad} : std::vector<BadLine>()));
    }
}

TEST_CASE("a spelling with more words than the engine keeps is found, however it is spaced") {
    const test::TempFolder folder;
    WordList words(folder / "USER", WordKeys::zhuyin);
    for (int i = 0; i < WordList::maxWordsOfSpelling; ++i)
        words.add({"ㄕˋ ㄕˊ", "事" + Big5Char::fromOrdinal("的"_b5.ordinal() + i).text()});
    words.add({"ㄕˋ ㄕˋ", "世事"});
    CHECK(words.crowdedSpelling() == "");
    words.add({"ㄕˋㄕˊ", "適時"});
    CHECK(words.crowdedSpelling() == "ㄕˋㄕˊ");
}
