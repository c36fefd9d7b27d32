#include "control/tables/descriptors.h"

#include "support/formats/udd_file.h"
#include "tests/support/test.h"

using namespace kavel;

namespace {

std::string matchesOf(const tblBase& table) {
    std::string text;
    for (int n = 0; n < table.count(); ++n)
        text += table.item(n)->text;
    return text;
}

} // namespace

TEST_CASE("looking keys up") {
    CjTable table;
    table.assign(
        {{"A", "日"}, {"A", "曰"}, {"AA", "昌"}, {"AAA", "晶"}, {"AB", "明"}, {"ABBT", "盟"}, {"DA", "杳"}});
    const struct {
        const char* keys;
        Match match;
        const char* found;
    } cases[] = {
        {"a", Match::exactOrPrefix, "日曰"}, {"ABB", Match::exactOrPrefix, "盟"},
        {"ABB", Match::exact, ""},           {"ABB ", Match::exactOrPrefix, ""},
        {"AB ", Match::exact, "明"},         {"A?", Match::exact, "昌明"},
        {"?A", Match::exact, "昌杳"},        {"A*A", Match::exact, "昌晶"},
        {"~A", Match::exact, "昌晶杳"},      {"AB*", Match::exact, "明盟"},
        {"Z", Match::exactOrPrefix, ""},     {"\xFF", Match::exactOrPrefix, ""},
        {"", Match::exactOrPrefix, ""},
    };
    for (const auto& expected : cases) {
        CAPTURE(std::string(expected.keys));
        table.lookup(expected.keys, expected.match);
        CHECK(matchesOf(table) == expected.found);
    }

    CHECK(table.lookupCodes("A?T") == std::vector{"盟"_b5});
    CHECK(table.lookupCodes("A~", 2) == std::vector{"日"_b5, "曰"_b5});
    CHECK(table.itemCode(2) == tblBase::noItem);
}

TEST_CASE("a long list of matches is capped") {
    PhTable table;
    table.assign(std::vector<TableEntry>(tblBase::maxMatches + 1, {"u", "一"}));
    CHECK(table.search("u") == tblBase::maxMatches);
}

TEST_CASE("the usual keys of a character have the highest order byte, read as signed") {
    PhTable table;
    table.assign({{"a", "行", '\x90'}, {"b", "行", '2'}, {"c", "行", '5'}});
    CHECK(table.findKeys("行"_b5) == "c");
    CHECK_FALSE(table.findKeys("一"_b5));
}

TEST_CASE("a table that does not load is empty and says why") {
    const test::TempFolder folder;
    CHECK(PyTable().load(folder.path()) == TableStatus::missing);
    // What is short of a whole record at the end is left out.
    const std::string keyTable(asText(KeyTable{pinyinTableLayout, {{"ni3", "你"_b5}}}.serialize()));
    test::writeText(folder / "PY.TBL", keyTable + keyTable.substr(0, 7));
    PyTable pinyin;
    REQUIRE(pinyin.load(folder.path()) == TableStatus::loaded);
    pinyin.lookup("ni3", Match::exact);
    CHECK(matchesOf(pinyin) == "你");

    UddTable phrases(folder / "my.udd");
    test::writeText(phrases.tableFile(),
                    asText(UddFile{{{"ok", "OK!"}, {"b", "乙"}, {"on", "開"}}}.serialize()));
    REQUIRE(phrases.load("elsewhere") == TableStatus::loaded);
    phrases.lookup("o", Match::exactOrPrefix);
    CHECK(matchesOf(phrases) == "OK!開");
    CHECK(phrases.itemCode(0).text() == "OK");

    test::writeText(phrases.tableFile(), "\x1ATRANSMUT V1.0");
    CHECK(phrases.load("") == TableStatus::oldUdd);
    CHECK(phrases.count() == 0);
    test::writeText(phrases.tableFile(), "12345678\x1ATRANSMUT V3.0");
    CHECK(phrases.load("") == TableStatus::invalidUdd);
}
