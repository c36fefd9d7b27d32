// Choosing a keyboard method, and decoding keys by it.
#include "engine/phonetic/keyboard/keyboard_map.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/text/pinyin.h"
#include "support/text/romanisation.h"

#include <optional>
#include <set>
#include <utility>

namespace kavel {
namespace {

// Only a hint for the user: the first letter of each symbol's spelling.
constexpr std::string_view pinyinKeyHints = "bpmfdtnlgkhjcxzcsrzcsaoeeaeaoaeaeriuy51234";

// A key order has no key twice, which tells it from the name of a file that is missing.
bool isKeyOrder(std::string_view text) {
    return text.size() == keyOrderSize && std::set(text.begin(), text.end()).size() == keyOrderSize;
}

std::string standardOrderFrom(const std::string& standardMap) {
    if (const auto file = readFile(standardMap); file && file->size() >= keyOrderSize)
        return std::string(asText(*file).substr(0, keyOrderSize));
    return isKeyOrder(standardMap) ? standardMap : std::string(standardKeyOrder);
}

// Nothing when the file is missing or gives no key order.
std::optional<std::string> userOrderFrom(const std::string& installFolder) {
    const auto file = readFile(joinPath(installFolder, userKeyFileName));
    return file ? parseKeyOrder(asText(*file)) : std::nullopt;
}

Pcode14 decodePinyin(std::string_view keys, bool readsTongyong) {
    const TypedPinyin typed = TypedPinyin::split(keys);
    Pcode14 code = parsePinyin(typed.letters);
    if (!code && readsTongyong)
        code = findRomanised(typed.letters, Romanisation::tongyong);
    return code ? code.withTone(typed.tone.value_or(Tone::first)) : code;
}

} // namespace

bool keyboardMap::setKeyboardMethod(int method, const std::string& standardMap,
                                    const std::string& installFolder) {
    switch (static_cast<KeyboardMethod>(method)) {
    case KeyboardMethod::standard:
        keyOrder_ = standardOrderFrom(standardMap);
        break;
    case KeyboardMethod::letters:
        keyOrder_ = hsuKeyOrder;
        break;
    case KeyboardMethod::pinyin:
        keyOrder_ = pinyinKeyHints;
        break;
    case KeyboardMethod::userDefined:
        if (std::optional<std::string> order = userOrderFrom(installFolder))
            keyOrder_ = std::move(*order);
        else
            return false;
        break;
    default:
        ready_ = false;
        return false;
    }
    method_ = static_cast<KeyboardMethod>(method);
    ready_ = true;
    return true;
}

std::string_view keyboardMap::selectionKeys() const {
    return method_ == KeyboardMethod::standard ? "123456789" : "ASDFGHJKL";
}

bool keyboardMap::isFullKeyString(std::string_view keys, int position) const {
    if (!ready_ || position < 0 || static_cast<std::size_t>(position) >= keys.size())
        return false;
    const char key = keys[position];
    switch (method_) {
    case KeyboardMethod::standard:
        return isToneKey(key, keyOrder_);
    case KeyboardMethod::letters:
        return position > 0 && isToneKey(key, hsuKeyOrder);
    case KeyboardMethod::pinyin:
        return TypedPinyin::split(keys.substr(0, position + 1)).tone.has_value();
    case KeyboardMethod::userDefined:
        return position > 0 && isToneKey(key, defaultUserKeyOrder);
    }
    return false;
}

Pcode14 keyboardMap::keysToPcode(std::string_view keys) const {
    if (!ready_)
        return {};
    switch (method_) {
    case KeyboardMethod::standard:
        return syllableOfKeys(keys, keyOrder_);
    case KeyboardMethod::letters:
        return syllableOfKeys(hsuKeysToStandard(keys).value_or(""));
    case KeyboardMethod::pinyin:
        return decodePinyin(keys, readsTongyong_);
    case KeyboardMethod::userDefined:
        return syllableOfUserKeys(keys, keyOrder_);
    }
    return {};
}

} // namespace kavel
