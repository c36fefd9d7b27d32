#include "control/windows/keyboard/keyboard_keys.h"

#include "support/text/zhuyin_keys.h"
#include "tests/support/test.h"

#include <algorithm>
#include <set>

using namespace kavel;

namespace {

ScreenKey keyOf(const std::vector<ScreenKey>& keys, char character) {
    const auto key = std::ranges::find(keys, character, &ScreenKey::code);
    REQUIRE(key != keys.end());
    return *key;
}

} // namespace

TEST_CASE("the keys lie inside the keyboard, and none on another") {
    std::set<std::pair<int, int>> taken;
    for (const ScreenKey& key : englishKeys()) {
        CHECK((key.column + key.columns <= keyboardColumns && key.row < keyboardRows));
        for (int column = key.column; column < key.column + key.columns; ++column)
            CHECK(taken.insert({column, key.row}).second);
    }
}

TEST_CASE("the caps show what the keys type in each method and layout") {
    const std::vector<ScreenKey> standard = zhuyinKeys(standardKeyOrder);
    CHECK(keyOf(standard, 's').symbols == "ㄋ");
    CHECK(keyOf(standard, '3').symbols == "ˇ");
    CHECK(keyOf(standard, '[').symbols.empty());
    CHECK(keyOf(standard, ' ').symbols.empty());
    CHECK(keyOf(zhuyinKeys(hsuKeyOrder), 'l').symbols == "ㄌㄥㄦ");
    CHECK(keyOf(zhuyinKeys("~B"), 'b').symbols == "ㄆ"); // a short order, and a key that is not there
    CHECK(keyOf(cangjieKeys(), 'a').symbols == "日");
    CHECK(keyOf(big5CodeKeys(), 'f').isUsable);
    CHECK_FALSE(keyOf(big5CodeKeys(), 'g').isUsable);
}
