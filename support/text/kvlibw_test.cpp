#include "support/text/kvlibw.h"

#include "support/text/big5.h"
#include "support/text/zhuyin.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("the valid Big5 codes are numbered without a gap") {
    int ordinal = 0;
    for (int number = 0; number <= 0xFFFF; ++number) {
        const std::uint16_t code = Big5Char::fromNumber(static_cast<std::uint16_t>(number)).memoryOrder();
        if (!_isBig5(code))
            continue;
        REQUIRE(_b5Diff(code, 0x40A1) == ordinal);
        REQUIRE(_b5Seek(0x40A1, ordinal++) == code);
    }
    CHECK(ordinal == 14758);
    CHECK(_gbDiff(0xFEF7, 0xA1A1) == 8177);
}

TEST_CASE("syllables, lone tones and symbols make the round trip") {
    const std::pair<std::string, int> cases[] = {
        {"ㄅ", 0x0200}, {"ㄓㄨㄤˋ", 0x1F5B}, {"ㄨㄛˇ", 0x2D12}, {"˙", 0x2C04}, {"#,", 0x2E2C}};
    for (const auto& [text, code] : cases) {
        char back[9];
        CHECK(_str2pcode14(text.c_str(), nullptr) == code);
        CHECK(_pcode2str14(static_cast<std::uint16_t>(code), back) == text);
    }
    CHECK(zhuyinText({0x0112}) == "ㄨㄛˇ");
    CHECK(zhuyinText({0xFFFF}) == "ㄩ");
}

TEST_CASE("a run of syllables is walked up to what is none") {
    const char* end = nullptr;
    CHECK(_str2pcode14("ㄊㄚ\xA3\xBCㄧ", &end) == parseSyllable("ㄊㄚ").value);
    CHECK(std::string(end) == "ㄧ");

    std::uint16_t codes[8];
    REQUIRE(_str2pcodeArr14(" ㄒㄧ ㄢㄕˋ 好ㄅ", codes) == 3);
    CHECK(zhuyinText({codes[1]}) == "ㄢ");
    CHECK(_str2pcode14("#", nullptr) == 0);
}

TEST_CASE("keys compare unsigned, and characters know their scan codes") {
    const std::uint16_t low[] = {1, 0x7FFF}, high[] = {1, 0x8000};
    CHECK(_int16cmp(low, high, 2) < 0);
    CHECK(_int16cmp(low, high, 1) == 0);
    for (const auto& [key, code] :
         {std::pair{'1', 2}, {'Q', 0x10}, {'\r', 0x1C}, {'~', 0x29}, {'/', 0x35}, {'\0', 0}})
        CHECK(_asc2scan(key) == code);
}

TEST_CASE("text helpers never split a character or touch its trail byte") {
    CHECK(cutBetweenChars("a許功", 4) == "a許");
    CHECK(splitChars("許\\\xA4").size() == 3);
    CHECK(toLowerAscii("A乙") == "a乙"); // 乙 ends in the byte of 'A'
    char buffer[4];
    CHECK(copyText("許功", buffer, sizeof buffer) == 2);
    CHECK(splitLines("a\r\n\nb") == std::vector<std::string_view>{"a", "", "b"});
}
