// Numbers, letters and ASCII punctuation.
#include "speech/analysis/normalize.h"

#include "speech/analysis/numerals.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::speech;

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

TEST_CASE("numbers in numerals") {
    for (const auto& [number, numerals] : Cases{
             {"15", "十五"},
             {"115", "一百一十五"},
             {"1005", "一千零五"},
             {"1050", "一千零五十"},
             {"12,345", "一萬二千三百四十五"},
             {"10005", "一萬零五"},
             {"100500", "十萬零五百"},
             {"100000000", "一億"},
             {"100000001", "一億零一"},
             {"007", "七"},
             {"00", "零"},
             {"-0.05", "負零點零五"},
             {"3.14", "三點一四"},
             {"1000000000000000000000000000", "一千紫"},
             {"20000000000000000000000000001", "二零零零零零零零零零零零零零零零零零零零零零零零零零零零一"},
         })
        CHECK(numberToChinese(number) == numerals);

    for (const auto& [number, numerals] :
         Cases{{"2200", "兩千兩百"}, {"20000", "兩萬"}, {"120000", "十二萬"}, {"22", "二十二"}})
        CHECK(applyLiangRule(numberToChinese(number)) == numerals);
}

TEST_CASE("the text around digits decides whether they are a number") {
    for (const auto& [text, normalized] : Cases{
             {"1000", "1000"},
             {"$1000", "一千"},
             {"共100元", "共一百元"},
             {"1999年12月5日", "1999年十二月5日"},
             {"11月25日10點", "十一月二十五日十點"},
             {"100人", "一百人"},
             {"15號", "十五號"},
             {"302號", "302號"},
             {"中山路302號", "中山路三百零二號"},
             {"民生路302之1號", "民生路三百零二之1號"},
             {"12巷", "十二巷"},
             {"2008年", "2008年"},
             {"等了12小時又20多分，在12樓", "等了十二小時又二十多分，在十二樓"},
             {"2個人，第2名，2年級，2月2號，2:30", "兩個人，第2名，2年級，2月2號，兩點三十分"},
             {"9:05到10:30，12:00", "九點零五分到十點三十分，十二點"},
             {"1:2:3", "1：2：3"},
             {"1:75與25:30，24:00", "1：75與二十五：三十，二十四點"},
             {"5人於西元2008年10月", "5人於西元2008年十月"},
             {"3人電話2345-6789轉12", "3人電話23456789轉12"},
             {"$10;Tel:110", "十ＴＥＬ110"},
             {"$10(02)2345", "十022345"},
             {"$20kg", "20ＫＧ"},
             {"12.好", "12：好"},
             {"好?\?!...", "好？！。"},
             {"a, b!", "ＡＢ"},
             {"--", "--"},
             {"\x81\x41x", "\x81\x41Ｘ"},
         })
        CHECK(normalizeText(text, {}).text == normalized);
    CHECK(normalizeText("200", {.asNumbers = true, .liang = true}).text == "兩百");
}

TEST_CASE("a chunk that would grow too long loses nothing") {
    std::string amounts;
    while (amounts.size() < 120)
        amounts += "987654321元";
    CHECK(normalizeText(amounts, {}).text == amounts);
}
