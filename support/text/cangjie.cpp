// Cangjie keys to codes and back, and the radicals on the keys.
#include "support/text/cangjie.h"

#include "support/text/key_caps.h"

#include <algorithm>

namespace kavel {
namespace {

// Z has a radical for showing typed keys and reading them back, but no code is made of it.
constexpr KeyCaps radicalCaps{"ABCDEFGHIJKLMNOPQRSTUVWXYZ*?~",
                              "日月金木水火土竹戈十大中一弓人心手口尸廿山女田難卜重＊？～"};
static_assert(radicalCaps.isComplete());

constexpr std::string_view blankPair = "  ";
constexpr int letterBits = 5;
constexpr int letterMask = (1 << letterBits) - 1;

constexpr std::string_view symbolKeys = ",<.>?;:'\"[]{}()!-_";
constexpr std::string_view symbolLetters = "ATBUCDEFVRSGHKLMNO";

// A is 1; 0 for anything that is no letter.
int letterValue(char key) {
    const int lower = key | 0x20;
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 1 : 0;
}

char keyOf(int letterValue) {
    return static_cast<char>('a' + letterValue - 1);
}

} // namespace

CJ25 str2cj25(std::string_view keys) {
    keys = keys.substr(0, keys.find_first_of(" \t"));
    if (keys.empty() || keys.size() > CJ25::maxLetters || !std::ranges::all_of(keys, letterValue))
        return {};
    int headTail = (letterValue(keys.front()) - 1) * CJ25::letterValues;
    if (keys.size() > 1)
        headTail += letterValue(keys.back());
    int middle = 0;
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        middle |= letterValue(keys[i]) << letterBits * (i - 1);
    return {static_cast<std::int16_t>(headTail), static_cast<std::uint16_t>(middle)};
}

std::string cj25decode(CJ25 code) {
    if (!code.isCj25())
        return {};
    std::string keys(1, keyOf(code.headTail / CJ25::letterValues + 1));
    for (int rest = code.middle; rest != 0; rest >>= letterBits) {
        if (rest & letterMask)
            keys += keyOf(rest & letterMask);
    }
    const int last = code.headTail % CJ25::letterValues;
    return keys + (last ? keyOf(last) : ' ');
}

char cj2hcode(CJ25 code) {
    return code.isCj25() ? static_cast<char>('A' + code.headTail / CJ25::letterValues) : '\0';
}

std::optional<std::string> key2cj(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        const int letter = letterValue(key);
        if (letter != 0 && letter != letterValue('z'))
            text += radicalCaps.characterOf(static_cast<char>('A' + letter - 1)).text();
        else if (key == ' ')
            text += blankPair;
        else
            return std::nullopt;
    }
    return text;
}

std::optional<std::string> cj2str(CJ25 code) {
    return code.isCj25() ? key2cj(cj25decode(code)) : std::nullopt;
}

CJ25 symbolKeyCode(char key) {
    const std::size_t found = symbolKeys.find(key);
    if (found == std::string_view::npos)
        return {};
    return str2cj25(std::string{'X', 'Z', symbolLetters[found], 'Z', 'X'});
}

std::optional<std::string> key2str(std::string_view keys) {
    return keys.starts_with(' ') ? std::nullopt : key2cj(keys);
}

std::string keysToCodes(std::string_view keys) {
    return radicalCaps.shown(keys);
}

std::string radicalsToKeys(std::string_view radicals) {
    return radicalCaps.typed(radicals);
}

} // namespace kavel
