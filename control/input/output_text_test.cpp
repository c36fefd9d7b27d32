#include "control/input/output_text.h"
#include "support/text/marked_vowels.h"
#include "tests/support/test.h"

#include <map>

using namespace kavel;

namespace {

char16_t toUtf16(Big5Char character) {
    const std::map<Big5Char, char16_t> units{
        {"國"_b5, u'國'}, {"罕"_b5, u'罕'}, {"，"_b5, u'，'},
        {"※"_b5, u'※'},   {"ㄍ"_b5, u'ㄍ'}, {"ㄨ"_b5, u'ㄨ'},
        {"ㄛ"_b5, u'ㄛ'}, {"ˊ"_b5, u'ˊ'},   {markedVowelCode(markedVowels.find(u'ó')), u'ó'}};
    return units.at(character);
}

// What the application receives. Only 國 has a reading.
std::wstring received(std::string_view text, OutputCode code, ToneStyle style = ToneStyle::mark) {
    const OutputSources sources{
        .toUtf16 = toUtf16,
        .toSimplifiedUtf16 =
            [](Big5Char character) { return character == "國"_b5 ? u'国' : toUtf16(character); },
        .readings =
            [](std::string_view run) {
                std::vector<std::string> readings;
                for (const std::string_view character : splitChars(run))
                    readings.emplace_back(character == "國" ? "ㄍㄨㄛˊ" : "");
                return readings;
            },
        .toneStyle = style};
    const std::u16string units = decodeTextRecord(convertForOutput(text, code, sources),
                                                  recordFormOf(static_cast<int>(code)), toUtf16);
    return {units.begin(), units.end()};
}

} // namespace

TEST_CASE("each output code") {
    const std::pair<OutputCode, std::wstring> cases[] = {
        {OutputCode::big5, L"國罕，a"},
        {OutputCode::traditional, L"國罕，a"},
        {OutputCode::simplified, L"国罕，a"},
        {OutputCode::hanyu, L"guó 罕，a"},
        {OutputCode::zhuyin, L"ㄍㄨㄛˊ 罕，a"},
        {OutputCode::traditionalTongyong, L"國guó 罕，a"},
        {OutputCode::simplifiedZhuyin, L"国ㄍㄨㄛˊ 罕，a"},
    };
    for (const auto& [code, expected] : cases)
        CHECK(received("國罕，a", code) == expected);
}

TEST_CASE("tones as digits, a reading that is built in, and kana in simplified text") {
    CHECK(received("國弋", OutputCode::hanyu, ToneStyle::digit) == std::wstring(L"guo2 yi4 "));
    const std::wstring kana = L"あ";
    CHECK(received("\xC6\xA6", OutputCode::simplified) == kana);
}

TEST_CASE("Braille has cells for syllables and punctuation, and leaves the rest") {
    CHECK(received("國，※a", OutputCode::braille) == std::wstring(L"k312 ※a"));
}
