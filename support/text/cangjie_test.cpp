#include "support/text/cangjie.h"

#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("Cangjie keys pack into a code and come back") {
    const struct {
        const char* keys;
        std::uint32_t packed;
        const char* decoded;
    } cases[] = {
        {"a", 0, "a "},
        {"AB", 2 << 16, "ab"},
        {"abcde fg", 5 << 16 | 2 | 3 << 5 | 4 << 10, "abcde"},
        {"zyz", 701 << 16 | 25, "zyz"},
        {"", 0xFFFF0000, ""},
        {"abcdef", 0xFFFF0000, ""},
        {"a1b", 0xFFFF0000, ""},
    };
    for (const auto& [keys, packed, decoded] : cases) {
        CAPTURE(keys);
        CHECK(str2cj25(keys).packed() == packed);
        CHECK(cj25decode(CJ25::fromPacked(packed)) == decoded);
    }
    CHECK(str2cj25("azb") < str2cj25("aac"));
}

TEST_CASE("the longer codes that begin with X, Y and those from Y to A are symbols") {
    CHECK(symbolKeyCode(',') == str2cj25("xzazx"));
    CHECK_FALSE(symbolKeyCode('a').isCj25());
    for (const char* keys : {"xa", "xz", "xzazx", "y", "ya", "yta"})
        CHECK(str2cj25(keys).isSymbolCcode());
    for (const char* keys : {"x", "w", "wz", "yb", "ytb", ""})
        CHECK_FALSE(str2cj25(keys).isSymbolCcode());
}

TEST_CASE("keys show as radicals") {
    CHECK(key2cj("A b") == "日  月");
    for (const char* refused : {"a?", "az", "a1"})
        CHECK_FALSE(key2cj(refused));
    CHECK_FALSE(key2str(" a"));
}
