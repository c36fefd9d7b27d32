// Chunks, and the conversions of a text.
#include "speech/analysis/analysis_fixture.h"
#include "speech/text/braille_text.h"
#include "speech/text/map_codes.h"

using namespace kavel;
using namespace kavel::speech;

namespace {

using Chunks = std::vector<std::string>;

Chunks spokenChunks(std::string_view text, const fakeB5Tbl& variants = {}) {
    return splitIntoChunks(skipLeadingPunct(text), ChunkUse::speech, variants);
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

s2pAnalysis analysis() {
    static const dataBase4s2p tables = [] {
        test::SpeechTables fixture;
        fixture.characters("我知道綠火", "ㄨㄛˇ ㄓ ㄉㄠˋ ㄌㄩˋ ㄏㄨㄛˇ");
        return fixture.load();
    }();
    return {tables};
}

Reading readingOf(std::string_view text) {
    return textToPhonetic(text, ChunkUse::reading, analysis(), {});
}

} // namespace

TEST_CASE("speech is cut at its marks and line ends") {
    CHECK(spokenChunks("「，-好 a\tb，來!\r\n\r\n去\r\n許？。") == Chunks{"好,a.b，", "來!", "去。", "許"});
    CHECK(spokenChunks("$5") == Chunks{"$5"});
    CHECK(spokenChunks("。 \r\n").empty());
    CHECK(spokenChunks("\xFA\x40\xFA\x41", {{{Big5Char::fromNumber(0xFA40), "好"_b5}}}) ==
          Chunks{"好\xFA\x41"});
}

TEST_CASE("a long stretch is cut between characters, and not after what introduces a number") {
    CHECK(spokenChunks(repeated("a", 300)) ==
          Chunks{repeated("a", 128), repeated("a", 128), repeated("a", 44)});
    CHECK(spokenChunks("a" + repeated("好", 64)) == Chunks{"a" + repeated("好", 63), "好"});
    CHECK(spokenChunks(repeated("7", 52)) == Chunks{repeated("7", 50), "77"});
    const std::string head = repeated("好", 60);
    for (const std::string tail :
         {"電話23456789", "$123,456,789", "tel23456789", "行/CP=ㄏㄤˊ/", "自/CT=xbell/"})
        CHECK(spokenChunks(head + tail) == Chunks{head, tail});
    CHECK(spokenChunks(head + "好好好西元") == Chunks{head + "好好好", "西元"});
}

TEST_CASE("a reading keeps the marks between its syllables") {
    const Reading reading = readingOf("「我」知 道？a龘2\n");
    CHECK(phoneticText(reading) == "「ㄨㄛˇ 」ㄓ ㄉㄠˋ ﹖ㄟ ㄦˋ 。");
    CHECK(shownItems(reading) == 9);
}

TEST_CASE("map codes") {
    const Reading reading = readingOf("知綠，火");
    CHECK(mapCodeText(reading, MapScheme::zhuyin, true) == "ㄓ ㄌㄩˋ ，ㄏㄨㄛˇ ");
    CHECK(mapCodeText(reading, MapScheme::hanyu, true) == "zhi1 lv4 ， hwo3 ");
    CHECK(mapCodeText(reading, MapScheme::tongyong, false) == "jhih lyu ， huo ");
    CHECK(mapCodeText(reading, MapScheme::mps2, false) == "jr liu ， huo ");
    CHECK(mapCodeText(reading, MapScheme::wadeGiles, true) == "chih1 lu_4 ， huo3 ");
    CHECK(mapCodeText(reading, MapScheme::keyLetters, true) == "ac|\"，r3`");
}

TEST_CASE("one syllable from one spelling to another") {
    const auto convert = [](std::string_view text, MapSource source, MapScheme target) {
        return zhuyinToRomanization(text, source, target, true);
    };
    CHECK(convert("ㄓ", MapSource::zhuyin, MapScheme::zhuyin) == "ㄓ ");
    CHECK(convert("ㄉㄜ˙", MapSource::zhuyin, MapScheme::zhuyin) == "ㄉㄜ");
    CHECK(convert("ㄉㄜ。", MapSource::zhuyinToo, MapScheme::hanyu) == "de5");
    CHECK(convert("de5", MapSource::hanyu, MapScheme::zhuyin) == "ㄉㄜ˙");
    CHECK(convert("bwo2", MapSource::hanyu, MapScheme::zhuyin) == "ㄅㄛˊ");
    CHECK(convert("syu", MapSource::tongyong, MapScheme::wadeGiles) == "hsu");
    CHECK(convert("xyz3", MapSource::hanyu, MapScheme::tongyong) == "xyz3");
    CHECK(convert("ㄓㄓ", MapSource::zhuyin, MapScheme::hanyu) == "ㄓㄓ");
}

TEST_CASE("Braille") {
    struct Case {
        std::string_view text, cells, marks;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"我知道", "3@a:'d%\"", "233"},
             {"我2024Ab", "3@ #bjbdab ", "289111111"},
             {"1我2我3我4", "#a 3@ #b 3@ #c 3@ #d ", "91828918289182891"},
             {"1+2=Ⅲ", "#a+b .k #c ", "911182891"},
             {"我。 我,我", "3@- 3@23@", "210212"},
             {"「我」「。我", ";-3@-2 ;-3@", "222822"},
             {"我……我…我", "3@\"\"\" 3@3@", "23A82A2"},
             {"★我", "3@", "B2"},
         }) {
        const BrailleText braille = textToBraille(c.text, analysis());
        CHECK(braille.cells == c.cells);
        CHECK(braille.marks == c.marks);
    }
}
