#include "support/formats/key_table.h"

#include "support/formats/scramble.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("key tables are scrambled lines of one size, each in its own order") {
    KeyTable zhuyin{zhuyinTableLayout,
                    {{"184", "爸"_b5}, {"q8", "趴"_b5}, {"2k7", "的"_b5}, {"18", "八"_b5, '9'}}};
    zhuyin.sort();
    const Bytes file = zhuyin.serialize();
    CHECK(asText(scrambled(file)) == "18  八902\r\n184 爸102\r\nq8  趴102\r\n2k7 的102\r\n");
    CHECK(KeyTable::parse(file, zhuyinTableLayout)->records[0].keys == "18");
    CHECK(KeyTable::parse(file, zhuyinTableLayout)->serialize() == file);
    CHECK_FALSE(KeyTable::parse(file, cangjieTableLayout));

    CHECK(asText(scrambled(KeyTable{pinyinTableLayout, {{"ni3", "你"_b5}}}.serialize())) ==
          "ni3       你1\r\n");
    CHECK(asText(scrambled(KeyTable{cangjieTableLayout, {{"ONF", "你"_b5}}}.serialize())) == "ONF  你1\r\n");
}
