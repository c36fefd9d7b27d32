// One key as the input line sees it: its code, and the modifiers that went with it.
#pragma once

#include "support/protocol/key_codes.h"

namespace kavel {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct Keystroke {
    std::uint16_t code = 0; // a character, or one of `keycode`
    Modifiers held = {};

    // 0 for the keys that have only a scan code.
    constexpr char character() const { return static_cast<char>(code); }
    constexpr bool isPrintable() const { return character() >= ' ' && character() <= '~'; }
    constexpr bool isKeypad() const { return (code & keycode::keypad) == keycode::keypad; }

    // These come with their scan code or without.
    constexpr bool isSpace() const { return character() == ' '; }
    constexpr bool isEnter() const { return character() == '\r'; }
    constexpr bool isEscape() const { return character() == '\x1B'; }
    constexpr bool isBackspace() const { return character() == '\b'; }
};

// A forwarded key may have waited in a queue, and by now other keys are down. So the modifiers are
// read off the key itself wherever it tells them, and `heldNow` only settles the rest.
Keystroke keystrokeOf(std::uint16_t code, std::int32_t keyData, Modifiers heldNow, bool capsLock);

} // namespace kavel
