// The standard keyboard's symbols, and the decoders of the keyboards that share keys among symbols.
#include "support/text/zhuyin_keys.h"

#include "support/text/key_caps.h"
#include "support/text/syllables.h"

#include <algorithm>
#include <vector>

namespace kavel {
namespace {

constexpr KeyCaps standardCaps{
    "1qaz2wsxedcrfv5tgbyhn8ik,9ol.0p;/-ujm7634*?`~",
    "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦㄧㄨㄩ˙ˊˇˋ＊？‘～"};
static_assert(standardCaps.isComplete());

// In the order in which a syllable has them.
enum class Slot { none, initial, medial, final, tone };

// A symbol by its place in a key order.
struct Symbol {
    std::size_t place;

    static constexpr std::size_t firstFinal = 21;
    static constexpr std::size_t firstMedial = 34;
    static constexpr std::size_t firstTone = 37;

    Slot slot() const {
        return place < firstFinal    ? Slot::initial
               : place < firstMedial ? Slot::final
               : place < firstTone   ? Slot::medial
                                     : Slot::tone;
    }
    Big5Char character() const { return Big5Char::fromOrdinal("ㄅ"_b5.ordinal() + static_cast<int>(place)); }
};

// The letters of the Hsu keyboard that type an initial at the start of a syllable, and else a final
// or a tone. A letter that is alone before its tone is the final, where that can stand by itself.
struct HsuLetter {
    char key;
    char first; // as standard keys
    char later;
    char alone;
};

constexpr HsuLetter hsuLetters[] = {
    {'a', 'h', 'o', 'h'}, {'d', '2', '6', '2'}, {'f', 'z', '3', 'z'}, {'g', 'e', 'k', 'k'},
    {'h', 'c', 'i', 'i'}, {'j', '5', '4', '5'}, {'k', 'd', ';', ';'}, {'l', 'x', '/', '-'},
    {'m', 'a', '0', '0'}, {'n', 's', 'p', 'p'}, {'r', 'b', '8', 'b'}, {'s', 'n', '7', 'n'},
};

bool isHsuFrontMedial(char key) {
    return key == 'e' || key == 'u';
}

// NUL for a key without a symbol.
char hsuKeyToStandard(std::string_view keys, std::size_t position) {
    const char key = keys[position];
    const char next = position + 1 < keys.size() ? keys[position + 1] : ' ';
    if (key == 'c')
        return isHsuFrontMedial(next) ? 'v' : 'g';
    if (key == 'v')
        return isHsuFrontMedial(next) ? 'f' : 't';
    if (key == 'j' && position == 0 && isHsuFrontMedial(next))
        return 'r';
    if (key == 'e')
        return position > 0 && isHsuFrontMedial(keys[position - 1]) ? ',' : 'u';
    if (const auto letter = std::ranges::find(hsuLetters, key, &HsuLetter::key);
        letter != std::end(hsuLetters))
        return position > 0 ? letter->later : isToneKey(next, hsuKeyOrder) ? letter->alone : letter->first;
    const std::size_t place = hsuKeyOrder.find(key);
    return place == std::string_view::npos ? '\0' : standardKeyOrder[place];
}

// These cannot be a syllable by themselves, or seldom are, so a key's other symbols are tried first.
void moveRareSymbolsLast(std::vector<Symbol>& symbols) {
    std::ranges::stable_partition(symbols, [](Symbol symbol) {
        const Big5Char character = symbol.character();
        return character > "ㄒ"_b5 && character != "ㄖ"_b5 && character != "ㄝ"_b5 && character != "ㄟ"_b5;
    });
}

std::vector<Symbol> symbolsOfKey(char key, std::string_view keyOrder) {
    std::vector<Symbol> symbols;
    for (std::size_t place = 0; place < keyOrder.size(); ++place) {
        if (keyOrder[place] == key)
            symbols.push_back({place});
    }
    moveRareSymbolsLast(symbols);
    return symbols;
}

// Without its tone a lone initial passes too, as the start of a syllable.
bool isValidSyllable(Pcode14 code, bool hasTone) {
    return hasTone ? takesTone(code) : isKnownSyllable(code) || (!code.medial() && !code.final());
}

// Goes on from `symbols`, which fill the syllable up to the slot `filled`.
Pcode14 spellUserKeys(std::string_view keys, std::string_view keyOrder, const std::string& symbols,
                      Slot filled) {
    if (keys.empty()) {
        const Pcode14 code = parseSyllable(symbols);
        return isValidSyllable(code, filled == Slot::tone) ? code : Pcode14{};
    }
    for (const Symbol symbol : symbolsOfKey(keys.front(), keyOrder)) {
        if (symbol.slot() <= filled)
            continue;
        if (const Pcode14 code =
                spellUserKeys(keys.substr(1), keyOrder, symbols + symbol.character().text(), symbol.slot()))
            return code;
    }
    return {};
}

} // namespace

std::optional<std::string> parseKeyOrder(std::string_view fileText) {
    // Whatever follows the keys on their line, a blank or a note, is left alone.
    const std::string_view line = fileText.substr(0, fileText.find_first_of("\r\n"));
    const std::string_view keys = line.substr(0, keyOrderSize);
    const auto isKey = [](char key) { return key >= ' ' && key <= '~'; };
    if (keys.size() != keyOrderSize || !std::ranges::all_of(keys, isKey))
        return std::nullopt;
    return std::string(keys);
}

bool isToneKey(char key, std::string_view keyOrder) {
    return keyOrder.find(key, Symbol::firstTone) != std::string_view::npos;
}

Big5Char stdkey2PhStrc(char key) {
    return standardCaps.shown(key);
}

std::string stdkey2PhStrz(std::string_view keys) {
    return standardCaps.shown(keys);
}

std::string zhuyinToKeys(std::string_view symbols) {
    return standardCaps.typed(symbols);
}

Pcode14 syllableOfKeys(std::string_view keys, std::string_view keyOrder) {
    std::string symbols;
    for (const char key : keys) {
        const std::size_t place = keyOrder.find(key);
        if (place == std::string_view::npos)
            return {};
        symbols += Symbol{place}.character().text();
    }
    std::string_view rest = symbols;
    const Pcode14 code = takeSyllable(rest);
    return rest.empty() ? code : Pcode14{};
}

std::optional<std::string> hsuKeysToStandard(std::string_view keys) {
    std::string standard;
    for (std::size_t i = 0; i < keys.size() && !standard.ends_with(' '); ++i) {
        const char key = hsuKeyToStandard(keys, i);
        if (!key)
            return std::nullopt;
        standard += key;
    }
    // ㄍ never stands before ㄧ or ㄩ, so its key is free to mean ㄐ there.
    if (standard.starts_with("eu") || standard.starts_with("em"))
        standard.front() = 'r';
    return standard;
}

Pcode14 syllableOfUserKeys(std::string_view keys, std::string_view keyOrder) {
    constexpr std::size_t maxKeys = 4;
    if (keys.empty() || keys.front() > 'z' || (keys.size() == 1 && keys.front() < 'a'))
        return {};
    return spellUserKeys(keys.substr(0, maxKeys), keyOrder, {}, Slot::none);
}

} // namespace kavel
