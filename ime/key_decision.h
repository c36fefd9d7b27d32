// Whether the input method takes a key, and what it tells the control centre about it.
#pragma once

#include <cstdint>

namespace kavel::ime {

// Windows' virtual keys, for code that is built without Windows. Letters and digits are their ASCII.
namespace vk {
enum : std::uint8_t {
    back = 0x08,
    tab = 0x09,
    enter = 0x0D,
    capsLock = 0x14,
    escape = 0x1B,
    space = 0x20,
    pageUp = 0x21,
    pageDown = 0x22,
    end = 0x23,
    home = 0x24,
    left = 0x25,
    up = 0x26,
    right = 0x27,
    down = 0x28,
    insert = 0x2D,
    del = 0x2E,
    numpad0 = 0x60,
    separator = 0x6C,
    divide = 0x6F,
    f1 = 0x70,
    f8 = 0x77,
    f10 = 0x79,
    f12 = 0x7B,
    plus = 0xBB,
    comma = 0xBC,
    minus = 0xBD,
    period = 0xBE,
    backquote = 0xC0,
    leftBracket = 0xDB,
    backslash = 0xDC,
    rightBracket = 0xDD,
};
} // namespace vk

struct KeyStroke {
    std::uint8_t virtualKey = 0;
    std::uint16_t character = 0; // 0 when the key types none
    bool released = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool numLock = false;
    bool capsLock = false;
    bool ctrlStillHeld = false; // now, as opposed to when the key was pressed
};

// What the control centre last said about its input line.
struct LineStatus {
    bool lineEmpty = true;
    bool lineFlag = true;
    bool centreBusy = false;
    bool speaking = false;
    bool caretFollow = false;
    bool isImeOn = true; // keys reach the line, not a pop-up
};

struct KeySituation {
    LineStatus line;
    bool converting = true; // the input context is open and in a mode that converts
    bool composing = false; // the application was told that a composition has started
    bool focusVisible = true;
};

// The hot keys that act when they come a second time.
struct PendingKeys {
    bool backquote = false;
    bool f8 = false;
};

enum class KeyVerdict { pass, character, editing };

KeyVerdict classifyKey(const KeyStroke& key, const KeySituation& situation, PendingKeys& pending);

struct KeyAction {
    enum class Kind { none, type, hotKey, shiftSpace, toggleOwEnter, toggle2kMode };

    Kind kind = Kind::none;
    std::uint16_t code = 0; // these two are the arguments of Command::key
    std::int32_t data = 0;

    bool operator==(const KeyAction&) const = default;
};

KeyAction actionOf(const KeyStroke& key, KeyVerdict verdict, PendingKeys& pending);

} // namespace kavel::ime
