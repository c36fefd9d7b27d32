// The censor and the two readers, over a line whose conversions the test decides.
#include "learn/text_run.h"

#include "learn/test_lexicon.h"
#include "tests/support/test.h"

#include <algorithm>
#include <utility>

using namespace kavel;
using namespace kavel::learn;
using namespace kavel::test;

namespace {

using Texts = std::vector<std::string>;

// It knows only the syllable ㄕˋ, and writes 是 for it.
struct FakeLine : LearningLine {
    Texts sentences;   // all that were typed, as they stand after the corrections
    Texts corrections; // the position, and the word or a bar
    std::vector<std::uint8_t> wordLengths;
    std::size_t room = SIZE_MAX;
    short insertResult = status::ok;
    short confirmResult = status::ok;
    std::function<void(std::string& text, std::size_t position, std::string_view word)> onConfirm =
        [](std::string& text, std::size_t position, std::string_view word) {
            text.replace(position, word.size(), word);
        };

    short clearBuffer() override { return sentences.emplace_back(), status::ok; }
    std::size_t reserve(std::size_t) override { return room; }
    bool insertSyllable(Pcode14 syllable) override {
        return syllable == parseSyllable("ㄕˋ") && insertBig5("是"_b5) == status::ok;
    }
    short insertBig5(Big5Char character) override {
        return sentences.back() += character.text(), insertResult;
    }
    short insertAscii(char character) override { return sentences.back() += character, insertResult; }
    Conversion convert() override { return {sentences.back(), wordLengths}; }
    short toggleBreakAt(std::size_t position) override {
        corrections.push_back(std::to_string(position) + '|');
        wordLengths.clear();
        return status::ok;
    }
    // A correction that the engine learns from is written with a + before it.
    short confirmAt(std::size_t position, std::string_view word) override {
        return fix('+' + std::to_string(position), position, word);
    }
    short fixAt(std::size_t position, std::string_view word) override {
        return fix(std::to_string(position), position, word);
    }
    short fix(std::string said, std::size_t position, std::string_view word) {
        corrections.push_back(said.append(word));
        onConfirm(sentences.back(), position, word);
        return confirmResult;
    }

    // The sentence is all the evidence there is.
    Corrections censor(std::string_view text, CorrectionOdds odds = {}) {
        const Sentence sentence = s2pConverter(lexicon).createSentence(text);
        TextEvidence evidence;
        evidence.count(sentence);
        evidence.finishCounting();
        return kavelCensor(*this, odds).testAndModify(sentence, evidence);
    }

    const v2pLexicon lexicon = lexiconOf({{"是", "ㄕˋ"},
                                          {"市", "ㄕˋ"},
                                          {"人", "ㄖㄣˊ"},
                                          {"世事", "ㄕˋ ㄕˋ"},
                                          {"甲", "ㄐㄧㄚˇ"},
                                          {"乙", "ㄧˇ"},
                                          {"丙", "ㄅㄧㄥˇ"}});
};

Texts sentencesOf(Reader reader, std::string_view text) {
    FakeLine line;
    TextRun(line.lexicon, line, {reader}).learn(text, [](std::size_t) { return true; });
    return line.sentences;
}

} // namespace

TEST_CASE("wrong characters are corrected from the last, by a character, a word or a break") {
    const struct {
        const char* text;
        std::vector<std::uint8_t> wordLengths;
        CorrectionOdds odds;
        Texts corrections;
        std::array<int, 3> breaksWordsCharacters;
    } cases[] = {
        {"人是A，", {}, {100, 100}, {}, {0, 0, 0}},
        {"市a世事", {1, 1, 2}, {}, {"5事", "3世", "0市"}, {0, 0, 3}},
        {"市a世事", {1, 1, 2}, {100, 100}, {"3世事", "0市"}, {0, 1, 1}},
        {"ab是世事", {2, 3}, {100, 100}, {"4|", "4世事"}, {1, 1, 0}},
        {"市是", {2}, {100, 0}, {"2|", "0市"}, {1, 0, 1}},
    };
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        FakeLine line;
        line.wordLengths = test.wordLengths;
        const Corrections made = line.censor(test.text, test.odds);
        CHECK(made.result == status::ok);
        CHECK(line.sentences == Texts{test.text});
        CHECK(line.corrections == test.corrections);
        CHECK(std::array{made.breaks, made.words, made.characters} == test.breaksWordsCharacters);
    }
}

TEST_CASE("the engine learns a correction where the text writes the sound so more often than otherwise") {
    const struct {
        const char* text;
        Texts corrections;
    } cases[] = {
        {"市，\n市，\n是，\n", {"+0市", "+0市"}},
        {"市人\n是人\n", {"0市"}},
        {"市，\n市，\n是，\n是，\n", {"0市", "0市"}},
        // So is a word that the table lacks, if it comes again beside other characters.
        {"人市人，\n人市人是\n", {"+0人市人", "+0人市人"}},
        {"市人\n市人\n是人\n是人\n", {"0市", "0市"}},
        // A character that the text writes inside a word of its own, or inside more characters than a
        // word holds that it repeats as they stand, is no evidence for that character alone.
        {"人市人，\n人市人，\n是市\n", {"+0人市人", "+0人市人", "2市"}},
        {"人人市人人人\n人人市人人人\n", {"4市", "4市"}},
        {"人人市人人人\n人人市人人人\n市，\n市，\n是，\n", {"+4市", "+4市", "+0市", "+0市"}},
        // Nor is a run that the text always writes beside the same word: it is part of something longer.
        {"人市人世事\n人市人世事\n", {"+6世事", "2市", "+6世事", "2市"}},
        // A character that the text writes only in runs, each of them too rare to be a word, may be a
        // piece of names that the table lacks: it speaks for its sound alone only where the text also
        // writes it alone, between words. It still speaks against the other characters of its sound.
        {"甲市乙，\n乙市丙，\n丙市甲，\n是，\n", {"2市", "2市", "2市"}},
        {"甲市乙，\n乙市丙，\n丙市甲，\n是，\n市，\n", {"+2市", "+2市", "+2市", "+0市"}},
        {"市，\n市，\n甲是乙，\n乙是丙，\n", {"0市", "0市"}},
        // A word counts apart from the characters of its sound, and is confirmed whole.
        {"世事\n世事\n是\n市\n", {"+0世事", "+0世事", "0市"}},
        {"世事是\n世事市\n", {"+0世事", "4市", "+0世事"}},
    };
    for (const auto& test : cases) {
        CAPTURE(test.text);
        FakeLine line;
        TextRun(line.lexicon, line, {Reader::lines}).learn(test.text, [](std::size_t) { return true; });
        CHECK(line.corrections == test.corrections);
    }
}

TEST_CASE("a sentence that cannot be reached is given up") {
    FakeLine line;
    short expected = status::refused;
    std::size_t corrections = 1;
    SUBCASE("a confirmation changes nothing") {
        line.onConfirm = [](auto&&...) {};
    }
    SUBCASE("each confirmation undoes the one before") {
        line.onConfirm = [](std::string& text, std::size_t position, auto) {
            text = position ? "是事" : "世是";
        };
        corrections = 4;
    }
    SUBCASE("the line is too short") {
        line.room = 3;
    }
    SUBCASE("the engine fails to confirm") {
        expected = line.confirmResult = status::unavailable;
    }
    SUBCASE("the engine fails to insert") {
        expected = line.insertResult = status::badHandle;
        corrections = 0;
    }
    CHECK(line.censor("世事").result == expected);
    CHECK(line.corrections.size() == corrections);
}

TEST_CASE("the line reader keeps blanks, and loses nothing of a long line") {
    using namespace std::string_view_literals;
    CHECK(sentencesOf(Reader::lines, "甲，乙\t丙\r\n\r\n許\xA4\n丁\0戊\x1A己"sv) ==
          Texts{"甲，乙 丙", "許", "丁", "戊"});
    CHECK(sentencesOf(Reader::lines, 'a' + repeated("功", 250) + '\xA4') ==
          Texts{'a' + repeated("功", 123), repeated("功", 123), repeated("功", 4)});
    CHECK(sentencesOf(Reader::lines, repeated("功a", 82)) == Texts{repeated("功a", 82)});
}

TEST_CASE("the sentence reader joins lines, and repeats the mark that it cuts at") {
    CHECK(sentencesOf(Reader::sentences, "。甲\r\n乙 a\t丙，丁、戊│己\xA4") ==
          Texts{"。甲乙a丙，", "，丁、戊│", "│己"});
    CHECK(sentencesOf(Reader::sentences, repeated("功", 130)) ==
          Texts{repeated("功", 123), repeated("功", 5), repeated("功", 2)});
}

TEST_CASE("a damaged text is read to its end, and no further") {
    const std::string text = "世事是人，a1 市\t是。\r\n" + repeated("世事", 70) + "、許功│\r\n";
    for (const Reader reader : {Reader::lines, Reader::sentences}) {
        forEachDamagedCopy(asBytes(text), [&](ByteView file) {
            FakeLine line;
            std::size_t reached = 0;
            TextRun(line.lexicon, line, {reader, {50, 50}}).learn(asText(file), [&](std::size_t bytesRead) {
                REQUIRE(bytesRead >= std::exchange(reached, bytesRead));
                return true;
            });
            CHECK(reached <= file.size());
        });
    }
}

TEST_CASE("a run tells how far it is, and stops when it is told to") {
    const std::string_view text = "\n甲。\n乙。\n丙。";
    for (const Reader reader : {Reader::lines, Reader::sentences}) {
        FakeLine line;
        std::vector<std::size_t> heard;
        TextRun(line.lexicon, line, {reader}).learn(text, [&](std::size_t bytesRead) {
            heard.push_back(bytesRead);
            return line.sentences.size() < 2;
        });
        CHECK(line.sentences.size() == 2);
        CHECK(std::ranges::is_sorted(heard));
        CHECK(heard.back() > text.size() / 2);
        CHECK(heard.back() < text.size());

        // Told to stop while the text is still being counted, it learns nothing of it.
        FakeLine stopped;
        TextRun(stopped.lexicon, stopped, {reader}).learn("甲。\n乙。", [](std::size_t bytesRead) {
            return bytesRead == 0;
        });
        CHECK(stopped.sentences.empty());
    }
}
