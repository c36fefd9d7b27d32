#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;
using namespace std::string_view_literals;

namespace {

std::string spellingOf(const PhoneticCentre& centre, const std::vector<Icode11>& codes) {
    std::string text;
    for (const Icode11 code : codes)
        text += centre.Icode2strz11(code) + '|';
    return text;
}

} // namespace

TEST_CASE("a syllable gives its characters, and goes round them") {
    const auto tables = TableFixture().homophones("ㄕˋ", "是事市式").phonetic();
    const PhoneticCentre& centre = tables->codes();
    const Icode11 code = centre.Icode14to11(parseSyllable("ㄕˋ"));

    CHECK(textOf(centre.IcodeToBig5s(code, 1, 2)) == "事市");
    CHECK(textOf(centre.IcodeToBig5s(code, 2, 99)) == "市式");
    for (const auto& [badCode, start] : {std::pair{code, 4}, {code, 5}, {code, -1}, {noCode, 0}})
        CHECK(centre.IcodeToBig5s(badCode, start, 9).empty());

    CHECK(centre.IcodeToNextBig5(code, "事"_b5, 9) == "市"_b5);
    CHECK(centre.IcodeToNextBig5(code, "式"_b5, 9) == "是"_b5);
    CHECK(centre.IcodeToNextBig5(code, "市"_b5, 3) == "是"_b5);
    CHECK_FALSE(centre.IcodeToNextBig5(code, "好"_b5, 9));

    CHECK(centre.Icode14to11(parseSyllable("ㄕ")) == noCode);
    CHECK_FALSE(centre.Icode11to14(noCode));
}

TEST_CASE("a character lists its main reading first, and its group but not its key") {
    const auto tables = TableFixture()
                            .homophones("ㄏㄜˊ", "和")
                            .homophones("ㄏㄜˋ", "和")
                            .homophones("ㄅㄚ", "和")
                            .homophones("#E", "，")
                            .homophones("#U", "※")
                            .phonetic();
    const PhoneticCentre& centre = tables->codes();
    CHECK(spellingOf(centre, centre.big5ToIcodes("和"_b5)) == "ㄏㄜˊ|ㄅㄚ|ㄏㄜˋ|");
    CHECK(spellingOf(centre, centre.big5ToIcodes("，"_b5)) == "數字1|");
    CHECK(spellingOf(centre, centre.big5ToIcodes("※"_b5)) == "|");
    CHECK(centre.big5ToIcodes({0x41, 0}).empty());

    CHECK(centre.symbolToIcode11('E') == -1);
    CHECK(centre.symbolToIcode11('@') == noCode);
    CHECK(centre.isBreakCcode(centre.symbolToIcode11(',')));
    CHECK_FALSE(centre.isBreakCcode(centre.symbolToIcode11('[')));
    CHECK(centre.isSymbolCcode(centre.symbolToIcode11('[')));
}

TEST_CASE("the gestures of a syllable are its near sounds, tone by tone") {
    TableFixture fixture;
    for (const char* code : {"ㄓㄣ", "ㄓㄣˇ", "ㄗㄣˇ", "ㄓㄥˇ", "ㄗㄥˇ", "ㄗㄥˋ", "ㄔㄣˇ", "#A", "#B", "#D"})
        fixture.homophones(code, "一");
    const auto tables = fixture.phonetic();
    const PhoneticCentre& centre = tables->codes();
    CHECK(spellingOf(centre, centre.getIcodeGestures(parseSyllable("ㄓㄣˇ"))) ==
          "ㄓㄣˇ|ㄗㄣˇ|ㄓㄥˇ|ㄗㄥˇ|ㄓㄣ|ㄗㄥˋ|");
    CHECK(spellingOf(centre, centre.getIcodeGestures(parseSyllable("#,"))) == "標記 |括弧 |");
    CHECK(centre.getIcodeGestures({0x3000}).empty());
}

TEST_CASE("the phonetic files have their layout") {
    // ㄅㄚ is code 0 and ㄇㄚ code 1, so the radix is 512.
    const PhoneticCentre centre({{parseSyllable("ㄅㄚ"), {{"一"_b5, true}, {"乙"_b5}}},
                                 {parseSyllable("ㄇㄚ"), {{"丁"_b5}, {"七"_b5}}}});
    const SpelledWord word{2, {0, 1}, {"乙"_b5, "七"_b5}};
    TableFiles files =
        PhoneticBase::write(centre, {{}, {{word, {.baseWeight = 5, .lengthWeight = 6}, {}}}, {}});

    CHECK(asText(files["P2B.TAB"]).substr(4) == "\x14\0\2\0"
                                                "\x08\2\0\0"
                                                "\x08\6\2\0"
                                                "\xFF\xFF\4\0"
                                                "\xD7\x81\xD8\1\xD9\1\xDA\1"sv);
    CHECK(asText(files["KAVEL.TAB"]).substr(8) == "\0\0\1\0\0\0\0\0"
                                                  "\0\0\0\0"
                                                  "\xFF\xFF\x8F\0\6\5\1\2"
                                                  "\0\0\0\0\0\0"
                                                  "\0\0\1\0\1\0"
                                                  "\0\0\0\0\0\0"
                                                  "\0\0\0\0\0\0"sv);
    CHECK(files["CAMN.TAB"].size() == 28);
    CHECK(files["ENV.TAB"].size() == 18);
    CHECK(files["GNRULE.TAB"].size() == 114);
}
