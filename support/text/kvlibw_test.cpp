#include "support/text/big5.h"
#include "support/text/gb2312.h"
#include "support/text/scan_code.h"
#include "support/text/zhuyin.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("the valid Big5 codes are numbered without a gap") {
    int ordinal = 0;
    for (int number = 0; number <= 0xFFFF; ++number) {
        const Big5Char character = Big5Char::fromNumber(static_cast<std::uint16_t>(number));
        if (!character.isValid())
            continue;
        REQUIRE(character.ordinal() == ordinal);
        REQUIRE(Big5Char::fromOrdinal(ordinal++) == character);
    }
    CHECK(ordinal == 14758);
    CHECK(GbChar{0xF7, 0xFE}.ordinal() == 8177);
}

TEST_CASE("syllables, lone tones and symbols make the round trip") {
    const std::pair<std::string, int> cases[] = {
        {"ㄅ", 0x0200}, {"ㄓㄨㄤˋ", 0x1F5B}, {"ㄨㄛˇ", 0x2D12}, {"˙", 0x2C04}, {"#,", 0x2E2C}};
    for (const auto& [text, code] : cases) {
        CHECK(parseSyllable(text).value == code);
        CHECK(zhuyinText({static_cast<std::uint16_t>(code)}) == text);
    }
    CHECK(zhuyinText({0x0112}) == "ㄨㄛˇ");
    CHECK(zhuyinText({0xFFFF}) == "ㄩ");
}

TEST_CASE("a run of syllables is walked up to what is none") {
    std::string_view text = "ㄊㄚ\xA3\xBCㄧ";
    CHECK(takeSyllable(text) == parseSyllable("ㄊㄚ"));
    CHECK(text == "ㄧ");

    const std::vector<Pcode14> codes = parseSyllables(" ㄒㄧ ㄢㄕˋ 好ㄅ");
    REQUIRE(codes.size() == 3);
    CHECK(zhuyinText(codes[1]) == "ㄢ");
    CHECK_FALSE(parseSyllable("#"));
}

TEST_CASE("characters know their scan codes") {
    for (const auto& [key, code] :
         {std::pair{'1', 2}, {'Q', 0x10}, {'\r', 0x1C}, {'~', 0x29}, {'/', 0x35}, {'\0', 0}})
        CHECK(scanCodeOf(key) == code);
}

TEST_CASE("text helpers never split a character or touch its trail byte") {
    CHECK(cutBetweenChars("a許功", 4) == "a許");
    CHECK(splitChars("許\\\xA4").size() == 3);
    CHECK(toLowerAscii("A乙") == "a乙"); // 乙 ends in the byte of 'A'
    char buffer[4];
    CHECK(copyText("許功", buffer, sizeof buffer) == 2);
    CHECK(splitLines("a\r\n\nb") == std::vector<std::string_view>{"a", "", "b"});
}
