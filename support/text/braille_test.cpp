#include "support/text/braille.h"

#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("Braille cells and their marks") {
    const struct {
        std::string text, cells, marks;
    } cases[] = {
        {"ㄅㄚˋ", "o>\"", "3"},
        {"ㄓ ㄓˋ ㄓㄨ", "a:'a:\"a/'", "333"},
        {"ㄧㄢ ㄧ ㄨㄛˊ ㄩㄥˇ", "t'*'316@", "2222"},
        {"ㄍㄜ˙", "k!a", "3"}, // the trail byte of ㄍ is a '|'
        {"ㄧㄜ", "*!'", "3"},
        {"10Ab", "ajab ", "111"},
        {"， 「 …。", "2 ;- \"\"\"- ", "123 1"},
        {"ㄚ  ㄚ", ">' >'", "22"},
    };
    for (const auto& expected : cases) {
        std::string marks;
        CHECK(mapWordsByMarks(expected.text, marks) == expected.cells);
        CHECK(marks == expected.marks);
    }
}

TEST_CASE("Braille keeps in step with marks that the caller made") {
    std::string marks = "2B8911";
    CHECK(mapWordsByMarks("ㄅㄚ | #20", marks) == "o>' #bj ");
    CHECK(marks == "3B8911");
}

TEST_CASE("the keys of a Braille keyboard") {
    CHECK(zhuyinToKeyCodes("ㄓ") == "a");
    CHECK(zhuyinToKeyCodes("ㄓˇ") == "a:`");
    CHECK(zhuyinToKeyCodes("ㄊㄧㄢ　") == "ft");
}
