// The table of readings, and the guesses that are made with it.
#include "learn/sentence.h"

#include "learn/test_lexicon.h"
#include "support/io/file.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::learn;
using namespace kavel::test;

namespace {

Sentence sentenceOf(const v2pLexicon& lexicon, std::string_view text) {
    return s2pConverter(lexicon).createSentence(text);
}

// With a blank after each word.
std::string wordsOf(const Sentence& sentence) {
    std::string words;
    for (const Segment& segment : sentence.segments)
        words.append(sentence.textOf(segment.place)).append(segment.place.end == segment.word.end ? " " : "");
    return words;
}

std::string readingsOf(const Sentence& sentence) {
    std::string readings;
    for (const Segment& segment : sentence.segments)
        readings += (segment.reading ? zhuyinText(segment.reading) : "-") + ' ';
    return readings;
}

} // namespace

TEST_CASE("the table has its counts, characters and sorted words where the format puts them") {
    const v2pLexicon lexicon({{0}, {0x1234}},
                             {{"一二三", {{{1}, {2}, {3}}}}, {"銀行", {{{4}, {5}}}}, {"一乙", {{{6}, {7}}}}});
    using namespace std::string_literals;
    const Bytes file = lexicon.serialize();
    CHECK(asText(file) ==
          "\2\0\2\0\1\0\0\0"s + "\0\0\x34\x12"s + "一乙\6\0\7\0銀行\4\0\5\0一二三\1\0\2\0\3\0"s);

    const v2pLexicon read = v2pLexicon::parse(file).value();
    CHECK(read.getPcode("，"_b5).value == 0x1234);
    CHECK_FALSE(read.getPcode("、"_b5));
    CHECK_FALSE(read.getPcode(Big5Char::fromNumber(0x8140)));
    CHECK(read.getPcode("銀行").value()[1].value == 5);
    CHECK_FALSE(read.getPcode("一二"));

    CHECK_FALSE(v2pLexicon::parse(ByteView(file).first(file.size() - 1)));
    forEachDamagedCopy(file, [](ByteView damaged) {
        if (const auto table = v2pLexicon::parse(damaged))
            sentenceOf(*table, "一二三，銀行");
    });
}

TEST_CASE("words of four stand; of the others, the first chain that covers the most wins") {
    const struct {
        std::vector<TestEntry> words;
        const char* expected;
    } cases[] = {
        {{{"甲乙"}, {"乙丙丁戊"}, {"丙丁"}, {"戊己"}}, "甲 乙丙丁戊 己 "},
        {{{"甲乙"}, {"乙丙丁"}}, "甲 乙丙丁 戊 己 "},
        {{{"甲乙"}, {"乙丙丁"}, {"丙丁"}}, "甲乙 丙丁 戊 己 "},
        {{{"甲乙"}, {"乙丙"}, {"戊己"}}, "甲乙 丙 丁 戊己 "},
        {{{"甲乙丙"}, {"丁戊"}, {"甲乙"}, {"丙丁戊"}}, "甲乙 丙丁戊 己 "},
    };
    for (const auto& [words, expected] : cases)
        CHECK(wordsOf(sentenceOf(lexiconOf(words), "甲乙丙丁戊己")) == expected);
}

TEST_CASE("a long row of one character is done at once, and only 128 of its words are looked at") {
    const Sentence sentence = sentenceOf(lexiconOf({{"哈哈"}, {"哈哈哈"}}), repeated("哈", 123));
    CHECK(wordsOf(sentence) == repeated("哈哈 ", 30) + repeated("哈哈哈 ", 2) + repeated("哈 ", 57));
}

TEST_CASE("a word decides its characters' readings, and lone 一 and 不 get their tones") {
    const v2pLexicon lexicon = lexiconOf({{"一", "ㄧˊ"},
                                          {"不", "ㄅㄨ˙"},
                                          {"去", "ㄑㄩˋ"},
                                          {"行", "ㄒㄧㄥˊ"},
                                          {"銀行", "ㄧㄣˊ ㄏㄤˊ"},
                                          {"一定", "ㄧˊ ㄉㄧㄥˋ"}});
    CHECK(readingsOf(sentenceOf(lexicon, "不去銀行不行")) == "ㄅㄨˊ ㄑㄩˋ ㄧㄣˊ ㄏㄤˊ ㄅㄨˋ ㄒㄧㄥˊ ");
    CHECK(readingsOf(sentenceOf(lexicon, "一一定不a，不")) == "ㄧ ㄧˊ ㄉㄧㄥˋ ㄅㄨˋ - - ㄅㄨˋ ");
}

TEST_CASE("the built table reads characters by their words") {
    const v2pLexicon lexicon =
        v2pLexicon::parse(readFile(KAVEL_TABLES_DIR "/PHTAB/BATCH.TAB").value()).value();
    CHECK(readingsOf(sentenceOf(lexicon, "銀行，音樂，快樂")) == "ㄧㄣˊ ㄏㄤˊ - ㄧㄣ ㄩㄝˋ - ㄎㄨㄞˋ ㄌㄜˋ ");
}
