// The fixed tables from keys to characters.
#include "control/tables/key_symbols.h"

#include "support/text/key_caps.h"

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

int permuteIndex20(int row) {
    constexpr int groups[] = {19, 0, 1, 2, 3, 18, 13, 14, 16, 17, 11, 12, 15, 4, 5, 6, 7, 8, 9, 10};
    return row >= 0 && row < std::ssize(groups) ? groups[row] : 0;
}

} // namespace kavel
