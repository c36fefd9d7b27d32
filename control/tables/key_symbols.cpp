// The fixed tables from keys to characters.
#include "control/tables/key_symbols.h"

#include "support/text/key_caps.h"
#include "support/text/marked_vowels.h"

namespace kavel {
namespace {

constexpr KeyCaps punctuationCaps{
    "?`~!@#$%^&*()-_=+|[]{};:,<>./1234567890'\"\\",
    "？‘～！＠＃＄％︿＆＊（）－＿＝＋｜「」『』；：，＜＞。／１２３４５６７８９０、”＼"};

constexpr std::string_view letterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr KeyCaps smallLetterCaps{letterKeys, "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"};
constexpr KeyCaps capitalCaps{letterKeys, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"};
constexpr KeyCaps fullWidthCaps{
    "1234567890-=\\[];'{}:\"<>?,./_+|!@#$%^&*()`~ ",
    "１２３４５６７８９０－＝＼〔〕；’｛｝：”＜＞？，．／ˍ＋｜！＠＃＄％︿＆＊（）‘～　"};

constexpr KeyCaps symbolCaps{".,[]{}3468", "…－〔〕｛｝ˇˋˊ˙"};

static_assert(punctuationCaps.isComplete() && smallLetterCaps.isComplete() && capitalCaps.isComplete() &&
              fullWidthCaps.isComplete() && symbolCaps.isComplete());

char upperCase(char key) {
    return toUpperAscii({&key, 1}).front();
}

} // namespace

Big5Char fullWidthPunct(char key) {
    return punctuationCaps.characterOf(key);
}

Big5Char fullWidthChar(char key, bool shiftHeld) {
    const Big5Char letter = (shiftHeld ? capitalCaps : smallLetterCaps).characterOf(upperCase(key));
    return letter ? letter : fullWidthCaps.characterOf(key);
}

Big5Char symbolKey(char key) {
    return symbolCaps.characterOf(key);
}

char toShiftedKey(char key) {
    constexpr std::string_view plain = "1234567890-=\\;',./`";
    constexpr std::string_view shifted = "!@#$%^&*()_+|:\"<>?~";
    const std::size_t place = plain.find(key);
    return place == std::string_view::npos ? upperCase(key) : shifted[place];
}

std::string_view cutAtBlank(std::string_view text) {
    return text.substr(0, text.find(' '));
}

int permuteIndex20(int row) {
    constexpr int groups[] = {19, 0, 1, 2, 3, 18, 13, 14, 16, 17, 11, 12, 15, 4, 5, 6, 7, 8, 9, 10};
    return row >= 0 && row < std::ssize(groups) ? groups[row] : 0;
}

std::string unitsOfText(std::string_view text) {
    constexpr char byteUnit = '\xFF';
    std::string units;
    // By characters, or a trail byte and a blank after it would look like an internal code.
    for (const std::string_view character : splitChars(text)) {
        if (isInternalCode(Big5Char::at(character))) {
            units += character;
            continue;
        }
        for (const char byte : character)
            units.append({byteUnit, byte});
    }
    return units;
}

} // namespace kavel
