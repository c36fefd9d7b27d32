#include "ime/key_decision.h"

#include "support/protocol/key_codes.h"
#include "tests/support/test.h"

#include <optional>

using namespace kavel;
using namespace kavel::ime;

namespace {

using Kind = KeyAction::Kind;
using Outcome = std::optional<KeyAction>;

constexpr Outcome passed = std::nullopt;
constexpr KeySituation idle{};
constexpr KeySituation inLine{.line = {.lineEmpty = false, .lineFlag = false}};
constexpr KeySituation inPopUp{.line = {.centreBusy = true, .isImeOn = false}};
constexpr KeySituation speaking{.line = {.centreBusy = true, .speaking = true}};
constexpr KeySituation closed{.line = {}, .converting = false};
constexpr KeySituation unseen{.line = {}, .focusVisible = false};

Outcome typed(std::uint16_t code) {
    return KeyAction{Kind::type, code};
}
Outcome hotKey(std::uint16_t code, std::int32_t data = keycode::withCtrl) {
    return KeyAction{Kind::hotKey, code, data};
}
KeyStroke ctrl(std::uint8_t key, bool alt = false) {
    return {.virtualKey = key, .ctrl = true, .alt = alt, .ctrlStillHeld = true};
}

// IMM32 asks about a key, and hands it over only when it is wanted.
Outcome press(const KeyStroke& key, const KeySituation& situation, PendingKeys& pending) {
    if (classifyKey(key, situation, pending) == KeyVerdict::pass)
        return passed;
    return actionOf(key, classifyKey(key, situation, pending), pending);
}

} // namespace

TEST_CASE("each key goes to the input method or stays with the application") {
    constexpr std::uint8_t numpad5 = vk::numpad0 + 5;
    constexpr std::uint8_t menuKey = 0x5D;
    const struct {
        const char* name;
        KeyStroke key;
        KeySituation situation;
        Outcome outcome;
    } cases[] = {
        {"letter", {'S', 's'}, idle, typed('s')},
        {"letter, context closed", {'S', 's'}, closed, passed},
        {"letter, no visible focus", {'S', 's'}, unseen, passed},
        {"Alt+letter", {.virtualKey = 'Q', .character = 'q', .alt = true}, idle, passed},
        {"keypad", {.virtualKey = numpad5, .character = '5', .numLock = true}, idle, typed(0xE035)},
        {"keypad, Caps Lock",
         {.virtualKey = numpad5, .character = '5', .numLock = true, .capsLock = true},
         idle,
         typed(0xF035)},
        {"Enter, empty line", {vk::enter, '\r'}, idle, passed},
        {"Enter", {vk::enter, '\r'}, inLine, typed(0x1C0D)},
        {"arrow, pop-up", {vk::down}, inPopUp, typed(0x5000)},
        {"arrow, speaking", {vk::down}, speaking, passed},
        {"Backspace, empty line", {vk::back, '\b'}, idle, passed},
        {"Backspace", {vk::back, '\b'}, inLine, typed('\b')},
        {"Backspace, pop-up", {vk::back, '\b'}, inPopUp, typed('\b')},
        {"Esc, empty line", {vk::escape, 0x1B}, idle, passed},
        {"Esc, speaking", {vk::escape, 0x1B}, speaking, typed(0x011B)},
        {"F5", {vk::f1 + 4}, inLine, passed},
        {"menu key", {menuKey}, inLine, passed},
        {"Caps Lock", {vk::capsLock}, inLine, passed},
        {"Shift+Space",
         {.virtualKey = vk::space, .character = ' ', .shift = true},
         inLine,
         KeyAction{Kind::shiftSpace}},
        {"Ctrl+C", ctrl('C'), inLine, passed},
        {"Ctrl+2", ctrl('2'), idle, passed},
        {"Ctrl+F2", ctrl(vk::f1 + 1), idle, passed},
        {"Ctrl+Q", ctrl('Q'), idle, hotKey('Q')},
        {"Ctrl+F1", ctrl(vk::f1), idle, hotKey('p')},
        {"Ctrl+minus", ctrl(vk::minus), idle, hotKey(0xBD)},
        {"Ctrl+[", ctrl(vk::leftBracket), idle, hotKey('[')},
        {"Ctrl+Shift+Q", {.virtualKey = 'Q', .shift = true, .ctrl = true}, idle, passed},
        {"Ctrl+Home", ctrl(vk::home), inLine, passed},
        {"Ctrl+Home, pop-up", ctrl(vk::home), inPopUp, hotKey(0x4700)},
        {"Ctrl+Up, pop-up", ctrl(vk::up), inPopUp, hotKey(0x4800, keycode::plain)},
        {"Ctrl+F10, pop-up", ctrl(vk::f10), inPopUp, KeyAction{Kind::toggle2kMode}},
        {"Ctrl+F12, pop-up", ctrl(vk::f12), inPopUp, KeyAction{}},
        {"Ctrl+Alt+Q", ctrl('Q', true), idle, hotKey('Q')},
        {"Ctrl+Alt+]", ctrl(vk::rightBracket, true), idle, hotKey('}')},
        {"Ctrl+Alt+P", ctrl('P', true), idle, passed},
        {"Ctrl+Alt+keypad 5", ctrl(numpad5, true), idle, passed},
    };
    for (const auto& one : cases) {
        INFO(std::string(one.name));
        PendingKeys pending;
        CHECK(press(one.key, one.situation, pending) == one.outcome);
    }
}

TEST_CASE("Ctrl+F8 acts the second time, unless something was typed in between") {
    PendingKeys pending;
    CHECK(press(ctrl(vk::f8), idle, pending) == passed);
    CHECK(press(ctrl(vk::f8), idle, pending) == KeyAction{Kind::toggleOwEnter});
    CHECK(press(ctrl(vk::f8), idle, pending) == passed);
    press({'A', 'a'}, idle, pending);
    CHECK(press(ctrl(vk::f8), idle, pending) == passed);
}
