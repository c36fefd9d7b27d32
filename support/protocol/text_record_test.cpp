#include "support/protocol/text_record.h"

#include "tests/support/test.h"

#include <map>
#include <memory>

using namespace kavel;
using namespace std::literals;

namespace {

char16_t lookUp(Big5Char character) {
    static const std::map<Big5Char, char16_t> known = {
        {"一"_b5, u'一'}, {"許"_b5, u'許'}, {"，"_b5, u'，'}, {Big5Char::fromNumber(0xA145), u'‧'}};
    return known.contains(character) ? known.at(character) : 0;
}

std::wstring decode(std::string_view record, int outputCode) {
    const std::u16string text = decodeTextRecord(record, recordFormOf(outputCode), lookUp);
    return {text.begin(), text.end()};
}

// What the application gets, with a bar after each record.
std::wstring carry(std::string_view text, std::size_t maxBytes, Backslash backslash) {
    const auto state = std::make_unique<KavelShareMem>();
    for (const std::string& record :
         cutIntoRecords(encodeUnits(text, lookUp), RecordForm::traditional, maxBytes, backslash))
        REQUIRE(queueTextRecord(*state, record));
    std::wstring arrived;
    for (const std::string& record : takeTextRecords(*state))
        arrived += decode(record, 3) + L"|";
    CHECK(int{state->textCount} == 0);
    return arrived;
}

} // namespace

TEST_CASE("text arrives as it was sent") {
    CHECK(carry("一，A一", 128, Backslash::literal) == L"一，A一|"); // the unit of 一 holds a zero byte
    CHECK(carry("一一一", 5, Backslash::literal) == L"一一|一|");
    CHECK(carry("許n", 128, Backslash::escape) == L"許n|"); // its trail byte is a backslash
    CHECK(carry("C:\\new", 128, Backslash::literal) == L"C:\\|new|");
    CHECK(carry("a\\nb", 4, Backslash::escape) == L"a|\n|b|");
    CHECK(carry("", 128, Backslash::escape).empty());
}

TEST_CASE("the output code says how units are read") {
    const struct {
        std::string_view record;
        int outputCode;
        std::wstring text;
    } cases[] = {
        {"\xC6\xA5\xC7\x7E\xC7\xB0\xC7\xF3\xC6\xA0", 3, L"ぁユヶ㈠\u3000"},
        {"\xA1\x45\xFF\x41", 1, L"‧A"},
        {"\xA1\x45\xC6\xA5\x24\x60", 2, L"•\uC6A5①"},
        {"\xFF\xE5\0\0\xFF\x41"sv, 3, L"￥"},
        {"n@\xFF\x32一，\xC6\xA5\0a"sv, 7, L"n@2一，ぁ"},
    };
    for (const auto& [record, outputCode, text] : cases)
        CHECK(decode(record, outputCode) == text);

    CHECK(cutIntoRecords("ab，c", RecordForm::braille, 3, Backslash::literal) == std::vector{"ab"s, "，c"s});
}

TEST_CASE("the queue holds forty records, whatever its count claims") {
    const auto state = std::make_unique<KavelShareMem>();
    for (int i = 0; i < KavelShareMem::maxTextRecords; ++i)
        CHECK(queueTextRecord(*state, asciiUnit('a')));
    CHECK_FALSE(queueTextRecord(*state, asciiUnit('b')));
    state->textCount = 1000;
    CHECK(takeTextRecords(*state).size() == 40);
    state->textCount = -1;
    CHECK(takeTextRecords(*state).empty());
}
