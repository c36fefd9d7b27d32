// The rows of the keyboard, and the caps of each input method.
#include "control/windows/keyboard/keyboard_keys.h"

#include "support/protocol/key_codes.h"
#include "support/text/cangjie.h"
#include "support/text/zhuyin_keys.h"

#include <cctype>

namespace kavel {
namespace {

constexpr int keyColumns = 2;
constexpr std::uint16_t backspace = 0x0E08;

struct CharacterRow {
    int firstColumn;
    std::string_view characters;
};

constexpr CharacterRow characterRows[] = {
    {0, "`1234567890-=\\"}, {3, "qwertyuiop[]"}, {4, "asdfghjkl;'"}, {5, "zxcvbnm,./?"}};

// The two keys at the right edge move up and down, or else both put a word break into the line.
enum class Arrows { no, yes };

std::vector<ScreenKey> plainKeys(Arrows arrows) {
    const bool hasArrows = arrows == Arrows::yes;
    std::vector<ScreenKey> keys = {
        {0, 1, 3, '\t', "TAB"},
        {27, 1, keyColumns, hasArrows ? keycode::up : keycode::tab, hasArrows ? "上" : "斷"},
        {1, 2, 3, keycode::capsLock, "E/C"},
        {26, 2, keyColumns, backspace, "←"},
        {28, 2, keyColumns, hasArrows ? keycode::down : keycode::tab, hasArrows ? "下" : "斷"},
        {1, 3, keyColumns, keycode::home, "首"},
        {3, 3, keyColumns, keycode::end, "尾"},
        {27, 3, keyColumns, keycode::left, "左"},
        {29, 3, keyColumns, keycode::right, "右"},
        {0, 4, 4, ScreenKey::startKey, ""},
        {4, 4, 20, ' ', "空白"},
        {24, 4, 4, keycode::enter, ""},
    };
    for (int row = 0; auto [column, characters] : characterRows) {
        for (const char character : characters) {
            keys.push_back({column, row, keyColumns, static_cast<std::uint8_t>(character),
                            toUpperAscii({&character, 1})});
            column += keyColumns;
        }
        ++row;
    }
    return keys;
}

bool typesCharacter(const ScreenKey& key) {
    return key.code > ' ' && key.code <= '~';
}

} // namespace

std::string symbolAtPlace(std::size_t place) {
    const char standardKey = standardKeyOrder[place];
    return standardKey == ' ' ? "" : stdkey2PhStrc(standardKey).text();
}

std::string symbolsOfKey(char key, std::string_view keyOrder) {
    std::string symbols;
    for (std::size_t place = 0; place < keyOrderSize && place < keyOrder.size(); ++place) {
        if (std::tolower(static_cast<unsigned char>(keyOrder[place])) == key)
            symbols += symbolAtPlace(place);
    }
    return symbols;
}

std::vector<ScreenKey> englishKeys() {
    return plainKeys(Arrows::no);
}

std::vector<ScreenKey> zhuyinKeys(std::string_view keyOrder) {
    std::vector<ScreenKey> keys = plainKeys(Arrows::no);
    for (ScreenKey& key : keys) {
        if (typesCharacter(key))
            key.symbols = symbolsOfKey(static_cast<char>(key.code), keyOrder);
    }
    return keys;
}

std::vector<ScreenKey> pinyinKeys() {
    return plainKeys(Arrows::yes);
}

std::vector<ScreenKey> cangjieKeys() {
    std::vector<ScreenKey> keys = plainKeys(Arrows::yes);
    for (ScreenKey& key : keys) {
        if (typesCharacter(key) && std::isalpha(key.code))
            key.symbols = trimBlanks(keysToCodes(key.label));
    }
    return keys;
}

std::vector<ScreenKey> big5CodeKeys() {
    std::vector<ScreenKey> keys = plainKeys(Arrows::yes);
    for (ScreenKey& key : keys)
        key.isUsable = !typesCharacter(key) || std::isxdigit(key.code);
    return keys;
}

} // namespace kavel
