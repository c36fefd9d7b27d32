#include "support/formats/big5_tables.h"

#include "support/formats/scramble.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace std::literals;

TEST_CASE("the base table turns text into GB without losing a character") {
    b5Base written;
    written.records.resize("乙"_b5.ordinal() + 1);
    written.records["一"_b5.ordinal()] = {{0xD2, 0xBB}, parseSyllable("ㄧ")};
    const b5Base table = b5Base::parse(written.serialize()).value();

    CHECK(table.pcode("一"_b5) == parseSyllable("ㄧ"));
    CHECK_FALSE(table.pcode(Big5Char::fromNumber(0x8140)));
    CHECK(table.toGB("a一乙丁\xA4", true) == "a\xD2\xBB乙丁\xA4");
    CHECK(table.toGB("乙丁", false) == "  丁");
}

TEST_CASE("byte orders and scrambling are those of the files") {
    CHECK(b5UniTbl::parse(asBytes("\1\0\0\0一\x4E\0"sv))->lookup("一"_b5) == u'一');
    CHECK(gbInfTbl::parse(asBytes("\1\0一"sv))->convertText("x\xA1\xA1\xA1\xA2") == "x一\xA1\xA2");
    CHECK(fakeB5Tbl::parse(scrambled(asBytes("\xFA\x40一")))->map({0xFA, 0x40}) == "一"_b5);
    CHECK(fakeB5Tbl::parse({})->map("乙"_b5) == "乙"_b5);
    CHECK(scrambled(Bytes(65538))[65537] == std::byte{0});

    const std::string full(phoneticTbl::textSize, 'x');
    const phoneticTbl readings{{{"一"_b5.memoryOrder(), full}, {"乙"_b5.memoryOrder(), "y"}}};
    CHECK(phoneticTbl::parse(readings.serialize())->lookup("一"_b5) == full);
}

TEST_CASE("a cut table is refused") {
    CHECK_FALSE(b5Base::parse(asBytes("\2\0abcd"sv)));
    CHECK_FALSE(b5UniTbl::parse(asBytes("\xFF\xFF\xFF\xFF____")));
    CHECK_FALSE(gbInfTbl::parse({}));
    CHECK_FALSE(phoneticTbl::parse(scrambled(asBytes("一abc"))));
    CHECK_FALSE(fakeB5Tbl::parse(asBytes("abcde")));
}
