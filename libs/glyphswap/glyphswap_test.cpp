#include "libs/glyphswap/glyphswap_link.h"

#include "support/win/code_page.h"
#include "support/win/module.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("a paragraph goes into GB2312 and back") {
    const std::string big5 = "翠嵐輸入法（Kavel 8）讓您用注音、拼音或倉頡輸入整句中文，並且學習您的選字習慣。"
                             "許多成功的使用者說：「為什麼沒有早點發現這個軟體？」";
    const std::wstring simplified =
        L"翠岚输入法（Kavel 8）让您用注音、拼音或仓颉输入整句中文，并且学习您的选字习惯。"
        L"许多成功的使用者说：「为什么没有早点发现这个软体？」";
    const GlyphswapLink glyphswap;
    REQUIRE(glyphswap.toGb(""));
    const std::string gb = glyphswap.toGb(big5).value();
    CHECK(widen(gb, CodePage::gb) == simplified);
    CHECK(widen(glyphswap.toBig5(gb).value()) == widen(big5));
}

TEST_CASE("what is no character passes, and what has no counterpart is blanked") {
    const GlyphswapLink glyphswap;
    const std::pair<std::string, std::string> toGb[] = {
        {"\xF9\xD6", "\xB3\x9E"}, // only in the GBK extension
        {"\xF9\xD5", "\xFD\x93"}, // the last of the second level, next to it
        {"\xC6\xA1", "  "},
        {"\xA1\x40", "  "},
        {"\xA4\x7F\xA4", "\xA4\x7F\xA4"},
        {"\x81\xA4一", "\x81\xA4\xD2\xBB"}, // a user-defined character
    };
    for (const auto& [big5, gb] : toGb)
        CHECK(glyphswap.toGb(big5).value() == gb);
    CHECK(glyphswap.toBig5("\xB0x\xA1\xA1\xF7\xFE\xB0\xA1").value() == "\xB0x    啊");

    auto* convert = findExport<decltype(Big5toGB)>(GetModuleHandleW(L"glyphswap.dll"), "Big5toGB");
    char text[8] = "ab";
    CHECK(convert("一c", nullptr) == 3);
    CHECK(convert("一c", text) == 0);
    CHECK(std::string(text) == "ab\xD2\xBB"
                               "c");
}
