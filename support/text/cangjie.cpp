// Cangjie keys to codes and radicals, and back.
#include "support/text/cangjie.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view radicals = "日月金木水火土竹戈十大中一弓人心手口尸廿山女田難卜簡";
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

std::string_view innerKeys(std::string_view keys) {
    return keys.substr(1, keys.size() - 2);
}

bool nearMatchCode(std::string_view a, std::string_view b) {
    int differences = 0;
    for (std::size_t i = 1; i + 1 < a.size(); ++i)
        differences += a[i] != b[i];
    return differences <= 1;
}

bool occursInOrder(std::string_view keys, std::string_view among) {
    for (const char key : keys) {
        const std::size_t found = among.find(key);
        if (found == std::string_view::npos)
            return false;
        among.remove_prefix(found + 1);
    }
    return true;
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

std::string cj25decode(std::span<const CJ25> codes) {
    std::string keys;
    for (const CJ25 code : codes) {
        if (!keys.empty() && keys.back() != ' ')
            keys += ' ';
        keys += cj25decode(code);
    }
    return keys;
}

char cj2hcode(CJ25 code) {
    return code.isCj25() ? static_cast<char>('A' + code.headTail / CJ25::letterValues) : '\0';
}

std::optional<std::string> key2cj(std::string_view keys, Wildcard wildcard) {
    std::string text;
    for (const char key : keys) {
        const int letter = letterValue(key);
        if (letter != 0 && letter != letterValue('z'))
            text += radicals.substr((letter - 1) * 2, 2);
        else if (key == ' ')
            text += blankPair;
        else if (key == '?' && wildcard == Wildcard::shown)
            text += "？";
        else
            return std::nullopt;
    }
    return text;
}

std::optional<std::string> cj2str(CJ25 code) {
    return code.isCj25() ? key2cj(cj25decode(code)) : std::nullopt;
}

char symbolKey2cj(char key) {
    const std::size_t found = symbolKeys.find(key);
    return found == std::string_view::npos ? ' ' : symbolLetters[found];
}

CJ25 symbolKeyCode(char key) {
    const char letter = symbolKey2cj(key);
    return letter == ' ' ? CJ25{} : str2cj25(std::string{'X', 'Z', letter, 'Z', 'X'});
}

bool checkCjCode(std::string_view a, std::string_view b) {
    if (a.size() > b.size())
        std::swap(a, b);
    if (a.size() <= 2)
        return false;
    if (a.size() == b.size())
        return nearMatchCode(a, b);
    return a.size() + 1 == b.size() && occursInOrder(innerKeys(a), innerKeys(b));
}

std::optional<std::string> key2str(std::string_view keys) {
    return keys.starts_with(' ') ? std::nullopt : key2cj(keys);
}

} // namespace kavel
