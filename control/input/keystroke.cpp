// Working out the modifiers of a forwarded key.
#include "control/input/keystroke.h"

#include <cctype>
#include <string_view>

namespace kavel {

Keystroke keystrokeOf(std::uint16_t code, std::int32_t keyData, Modifiers heldNow, bool capsLock) {
    constexpr std::string_view shiftedSigns = "~!@#$%^&*()_+{}|:\"<>?";
    Keystroke key{code, {.ctrl = keyData != keycode::plain}};
    const char character = key.character();
    if (!key.isPrintable()) {
        key.held.shift = heldNow.shift;
    } else if (key.held.ctrl) {
        // The IME module takes letters and braces only with Alt as well, but for Q, which it takes either
        // way.
        key.held.alt =
            character == 'Q' ? heldNow.alt : std::isupper(character) || character == '{' || character == '}';
    } else if (std::isalpha(character)) {
        key.held.shift = (std::isupper(character) != 0) != capsLock;
    } else {
        key.held.shift = !key.isKeypad() && shiftedSigns.find(character) != std::string_view::npos;
    }
    return key;
}

} // namespace kavel
