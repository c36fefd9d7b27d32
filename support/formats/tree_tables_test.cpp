#include "support/formats/environment_table.h"
#include "support/formats/semantic_table.h"

#include "tests/support/test.h"

using namespace kavel;
using namespace std::string_view_literals;

TEST_CASE("the class tree is read from its file and walked upward") {
    constexpr auto file = "STMP\0\0\5\0\0\0"
                          "\4\5"
                          "\0\1\1\2\0"sv;
    const semnTable table = semnTable::parse(asBytes(file), 2).value();
    CHECK(table.specialClasses == std::vector<std::uint8_t>{4, 5});
    CHECK(table.branchTo(1, 4));
    CHECK(table.branchTo(0, 200));
    CHECK_FALSE(table.branchTo(3, 4));
    CHECK_FALSE(table.branchTo(4, 1));
    CHECK(table.coparent(4, 3) == 1);
    CHECK(table.coparent(4, 5) == 0);
    CHECK(asText(table.serialize()) == file);

    semnTable looped = table;
    looped.parents[1] = 4;
    CHECK_FALSE(semnTable::parse(looped.serialize(), 2));
    looped.parents.assign(256, 0);
    CHECK_FALSE(semnTable::parse(looped.serialize(), 2));
}

TEST_CASE("environments have two names and a parent") {
    constexpr auto file = "\2\2\1\0\0\0\0\0\0STMP\x17\0"
                          "\0\0\x30"
                          "\1\7\x30"
                          "\0\x0E\0"
                          "sci科學med醫學"sv;
    const environment table = environment::parse(asBytes(file)).value();
    CHECK(table.getEnvEngName(2) == "med");
    CHECK(table.getEnvChiName(1) == "科學");
    CHECK(table.getEnvChiName(2) == "醫學");
    CHECK(table.getEnvEngName(0).empty());
    CHECK(table.getEnvEngName(3).empty());
    CHECK(table.branchTo(1, 2));
    CHECK(table.assignment(0) == 2);
    CHECK(table.assignment(8) == 0);
    CHECK(asText(table.serialize()) == file);
}
