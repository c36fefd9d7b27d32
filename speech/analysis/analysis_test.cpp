// Choosing words, spelling, tones and pauses.
#include "speech/analysis/analysis_fixture.h"
#include "support/io/file.h"

using namespace kavel;
using namespace kavel::speech;
using test::said;
using test::wordShapes;

namespace {

const dataBase4s2p& tables() {
    static const dataBase4s2p loaded = [] {
        test::SpeechTables fixture;
        fixture.characters("行不去來個之我很買馬的自",
                           "ㄒㄧㄥˊ ㄅㄨˋ ㄑㄩˋ ㄌㄞˊ ㄍㄜˋ ㄓ ㄨㄛˇ ㄏㄣˇ ㄇㄞˇ ㄇㄚˇ ㄉㄜ˙ ㄗˋ");
        fixture.characters("陸者", "ㄌㄨˋ ㄓㄜˇ");
        fixture.word("銀行", "ㄧㄣˊ ㄏㄤˊ", 9);
        fixture.word("行走", "ㄒㄧㄥˊ ㄗㄡˇ", 6);
        fixture.word("步行", "ㄅㄨˋ ㄒㄧㄥˊ", 4);
        fixture.word("行長", "ㄏㄤˊ ㄓㄤˇ", 7);
        fixture.word("你好", "ㄋㄧˇ ㄏㄠˇ");
        fixture.word("展覽館", "ㄓㄢˇ ㄌㄢˇ ㄍㄨㄢˇ");
        fixture.word("統一", "ㄊㄨㄥˇ ㄧ");
        fixture.word("差不多", "ㄔㄚ ㄅㄨˊ ㄉㄨㄛ");
        fixture.word("雨衣", "ㄩˇ ㄧ");
        fixture.word("領導", "ㄌㄧㄥˇ ㄉㄠˇ");
        fixture.characters("第名月日時看樣發票", "ㄉㄧˋ ㄇㄧㄥˊ ㄩㄝˋ ㄖˋ ㄕˊ ㄎㄢˋ ㄧㄤˋ ㄈㄚ ㄆㄧㄠˋ");
        fixture.word("第一名", "ㄉㄧˋ ㄧ ㄇㄧㄥˊ");
        fixture.word("十一月", "ㄕˊ ㄧ ㄩㄝˋ");
        fixture.word("不一樣", "ㄅㄨˋ ㄧ ㄧㄤˋ");
        fixture.word("發票", "ㄈㄚ ㄆㄧㄠˋ");
        fixture.word("統一發票", "ㄊㄨㄥˇ ㄧ ㄈㄚ ㄆㄧㄠˋ");
        fixture.word("每一", "ㄇㄟˇ ㄧ");
        return fixture.load();
    }();
    return loaded;
}

Records read(std::string_view text, ToneChange toneChange = ToneChange::on, std::string_view userLines = "") {
    return s2pAnalysis{tables(), customBase4s2p::parse(userLines), toneChange}.readChunk(text);
}

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

} // namespace

TEST_CASE("the heavier of two overlapping words gives the reading") {
    CHECK(said(read("銀行走")) == "ㄧㄣˊ ㄏㄤˊ ㄗㄡˇ");
    CHECK(said(read("步行長")) == "ㄅㄨˋ ㄏㄤˊ ㄓㄤˇ");
    CHECK(said(read("銀，行")) == "ㄧㄣˊ | ㄒㄧㄥˊ");
}

TEST_CASE("a character without a reading is silent, and a user-defined one is dropped") {
    CHECK(said(read("來龘\xFA\x40\x81\x40去")) == "ㄌㄞˊ - ㄑㄩˋ");
}

TEST_CASE("tones change in context") {
    for (const auto& [text, syllables] : Cases{
             {"你好", "ㄋㄧˊ ㄏㄠˇ"},
             {"展覽館", "ㄓㄢˇ ㄌㄢˊ ㄍㄨㄢˇ"},
             {"買馬", "ㄇㄞˊ ㄇㄚˇ"},
             {"我雨衣", "ㄨㄛˊ ㄩˇ ㄧ"},
             {"去我雨衣", "ㄑㄩˋ ㄨㄛˇ ㄩˇ ㄧ"},
             {"領導者", "ㄌㄧㄥˊ ㄉㄠˊ ㄓㄜˇ"},
             {"領導我", "ㄌㄧㄥˊ ㄉㄠˇ ㄨㄛˇ"},
             {"一去一來", "ㄧˊ ㄑㄩˋ ㄧˋ ㄌㄞˊ"},
             {"一個之一去", "ㄧˊ ㄍㄜˋ ㄓ ㄧ ㄑㄩˋ"},
             {"統一去一，", "ㄊㄨㄥˇ ㄧ ㄑㄩˋ ㄧ |"},
             {"不去不來不", "ㄅㄨˊ ㄑㄩˋ ㄅㄨˋ ㄌㄞˊ ㄅㄨˋ"},
             {"差不多", "ㄔㄚ ㄅㄨˋ ㄉㄨㄛ"},
         })
        CHECK(said(read(text)) == syllables);
    // Third tones keep theirs, but 不 inside a word still follows the next syllable.
    CHECK(said(read("你好差不多", ToneChange::off)) == "ㄋㄧˇ ㄏㄠˇ ㄔㄚ ㄅㄨˋ ㄉㄨㄛ");
    // The user's reading of a last 不 stands; before another syllable it gives way.
    CHECK(said(read("來不", ToneChange::on, "不 ㄅㄨ˙")) == "ㄌㄞˊ ㄅㄨ˙");
    CHECK(said(read("不來", ToneChange::on, "不 ㄅㄨ˙")) == "ㄅㄨˋ ㄌㄞˊ");
}

TEST_CASE(
    "一 is said as a number in ordinals, numbers, dates and times, and else changes, inside words too") {
    for (const ToneChange toneChange : {ToneChange::on, ToneChange::off}) {
        for (const auto& [text, syllables] : Cases{
                 {"第一名", "ㄉㄧˋ ㄧ ㄇㄧㄥˊ"},
                 {"十一月", "ㄕˊ ㄧ ㄩㄝˋ"},
                 {"一月一日", "ㄧ ㄩㄝˋ ㄧ ㄖˋ"},
                 {"十一點", "ㄕˊ ㄧ ㄉㄧㄢˇ"},
                 {"一二三", "ㄧ ㄦˋ ㄙㄢ"},
                 {"看一看", "ㄎㄢˋ ㄧ ㄎㄢˋ"},
                 {"統一發票", "ㄊㄨㄥˇ ㄧ ㄈㄚ ㄆㄧㄠˋ"},
                 {"一個", "ㄧˊ ㄍㄜˋ"},
                 {"一時", "ㄧˋ ㄕˊ"},
                 {"不一樣", "ㄅㄨˋ ㄧˊ ㄧㄤˋ"},
                 {"一名", "ㄧˋ ㄇㄧㄥˊ"},
                 {"每一名", "ㄇㄟˇ ㄧˋ ㄇㄧㄥˊ"},
             })
            CHECK(said(read(text, toneChange)) == syllables);
    }
}

TEST_CASE("digits, numerals, units and letters are spelled out") {
    for (const auto& [text, syllables] : Cases{
             {"110", "ㄧ ㄧ ㄌㄧㄥˊ"},
             {"3.4", "ㄙㄢ ㄉㄧㄢˇ ㄙˋ"},
             {"$10100", "ㄧˊ ㄨㄢˋ ㄌㄧㄥˊ ㄧ ㄅㄞˇ"},
             {"一百陸十", "ㄧˋ ㄅㄞˇ ㄌㄧㄡˋ ㄕˊ"},
             {"3兛瓩", "ㄙㄢ ㄍㄨㄥ ㄐㄧㄣ ㄑㄧㄢ ㄨㄚˇ"},
             {"ab", "ㄟ ㄅㄧ"},
         })
        CHECK(said(read(text)) == syllables);

    const Records typed = s2pAnalysis{tables()}.analyseText("ab b#2.");
    CHECK(said(typed) == "ㄟ ㄅㄧ ㄅㄧ ㄦˋ");
    CHECK(wordShapes(typed) == "<>oo");
}

TEST_CASE("syllables are grouped as they are said") {
    for (const auto& [text, shapes] : Cases{{"2345", "<><>"},
                                            {"23456", "<><=>"},
                                            {"2345678", "<=><==>"},
                                            {"三千四百二十", "<><><>"},
                                            {"銀行的", "<=>"},
                                            {"來去來銀行來，", "<=><>>o"}})
        CHECK(wordShapes(read(text)) == shapes);
}

TEST_CASE("each mark has its pause") {
    std::vector<int> pauses;
    for (const phoneticRecord& record : read("，、。：？！"))
        pauses.push_back(record.prosody.pause());
    CHECK(pauses == std::vector{4, 2, 8, 3, 6, 5});
}

TEST_CASE("a tag sets the syllable before it") {
    CHECK(said(read("3兛行/CP=ㄏㄤˊ/來")) == "ㄙㄢ ㄍㄨㄥ ㄐㄧㄣ ㄏㄤˊ ㄌㄞˊ");
    CHECK(said(read("行/CP=ㄏㄤˊ")) == "ㄒㄧㄥˊ");
    CHECK(said(read("\xFA\x40/CP=ㄏㄤˊ/來")) == "ㄌㄞˊ");
    const Records sound = read("自/CT=xbell12/來");
    CHECK(said(sound) == "- ㄌㄞˊ");
    CHECK(sound[0].soundKey == "xbell");
}

TEST_CASE("a text of any length is read whole") {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "銀行";
    CHECK(read(text).size() == 400);
}

TEST_CASE("the user's dictionary") {
    const auto saidWith = [](std::string_view lines) {
        return said(read("銀行，行", ToneChange::off, lines));
    };
    CHECK(saidWith("  銀行\tㄧㄣˊ ㄒㄧㄥˊ\r\n%行 ㄒㄧㄥˊ") == "ㄧㄣˊ ㄒㄧㄥˊ | ㄏㄤˊ");
    CHECK(saidWith("行 ㄏㄤˋ\n-行 ㄏㄤˊ") == "ㄧㄣˊ ㄏㄤˊ | ㄏㄤˋ");
    for (const char* lines : {"銀行 ㄧㄣˊ　ㄒㄧㄥˊ", "銀行 ㄧㄣˊ\tㄒㄧㄥˊ"})
        CHECK(saidWith(lines) == "ㄧㄣˊ ㄒㄧㄥˊ | ㄒㄧㄥˊ");
    for (const char* lines :
         {"行 ㄏㄤˋ\n-行 ㄏㄤˋ", "行 ㄏㄤˋ ㄏㄤˋ", "行,ㄏㄤˋ", "行，行 ㄚ ㄚ ㄚ", "-%\n\xA6", "行 ˊ"})
        CHECK(saidWith(lines) == "ㄧㄣˊ ㄏㄤˊ | ㄒㄧㄥˊ");

    std::string full;
    for (int i = 0; i <= 1500; ++i)
        full += Big5Char::fromOrdinal("一"_b5.ordinal() + i).text() + " ㄚ\n";
    const customBase4s2p words = customBase4s2p::parse(full);
    CHECK_FALSE(words.find(Big5Char::fromOrdinal("一"_b5.ordinal() + 1499).text()).empty());
    CHECK(words.find(Big5Char::fromOrdinal("一"_b5.ordinal() + 1500).text()).empty());
}

TEST_CASE("a dictionary that can be neither read nor written gives way to one in the current folder") {
    using enum UserDicFile::Flag;
    const test::TempFolder folder;
    const std::filesystem::path wasCurrent = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::string asked = folder / customBase4s2p::fileName;
    const auto loaded = [&](int flags, std::string_view name, std::string_view text) {
        const UserDicFile file = customBase4s2p::loadUserDic(asked);
        CHECK(file.flags == flags);
        CHECK(file.name == name);
        CHECK(file.text == text);
    };

    CHECK(customBase4s2p::loadUserDic(folder / "USER").flags == writable);
    CHECK_FALSE(fileExists(asked));
    test::writeText(asked, "行 ㄏㄤˋ");
    loaded(read, asked, "行 ㄏㄤˋ");

    removeFile(asked);
    std::filesystem::create_directory(asked);
    loaded(standIn | writable, customBase4s2p::standInName, "");
    CHECK_FALSE(fileExists(customBase4s2p::standInName));
    test::writeText(customBase4s2p::standInName, "行 ㄏㄤ");
    loaded(standIn | read, customBase4s2p::standInName, "行 ㄏㄤ");
    removeFile(customBase4s2p::standInName);
    std::filesystem::create_directory(customBase4s2p::standInName);
    loaded(0, "", "");
    std::filesystem::current_path(wasCurrent);
}
