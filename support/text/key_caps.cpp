// Strings of keys to their characters and back.
#include "support/text/key_caps.h"

namespace kavel {

std::string KeyCaps::shown(std::string_view typedKeys) const {
    std::string text;
    for (const char key : typedKeys)
        text += shown(key).text();
    return text;
}

std::string KeyCaps::typed(std::string_view shownText) const {
    std::string typedKeys;
    for (std::size_t i = 0; i < shownText.size(); i += 2) {
        const char key = keyOf(Big5Char::at(shownText, i));
        typedKeys += key ? key : ' ';
    }
    return typedKeys;
}

} // namespace kavel
