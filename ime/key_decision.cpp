// The key decision, as data in and data out.
#include "ime/key_decision.h"

#include "support/protocol/key_codes.h"

#include <span>
#include <string_view>

namespace kavel::ime {
namespace {

using Kind = KeyAction::Kind;

struct CodedKey {
    std::uint8_t virtualKey;
    std::uint16_t code;
};

constexpr CodedKey editingKeys[] = {
    {vk::tab, keycode::tab},       {vk::enter, keycode::enter},       {vk::escape, keycode::escape},
    {vk::pageUp, keycode::pageUp}, {vk::pageDown, keycode::pageDown}, {vk::end, keycode::end},
    {vk::home, keycode::home},     {vk::left, keycode::left},         {vk::up, keycode::up},
    {vk::right, keycode::right},   {vk::down, keycode::down},         {vk::insert, keycode::insert},
    {vk::del, keycode::del},
};

// The hot keys. The letters and digits travel as they are.
constexpr std::string_view ctrlCharacters = "013456789Q";
constexpr CodedKey ctrlKeys[] = {
    {vk::f1, keycode::ctrlF1}, {vk::plus, '='},        {vk::comma, ','},      {vk::minus, keycode::ctrlMinus},
    {vk::period, '.'},         {vk::leftBracket, '['}, {vk::backslash, '\\'}, {vk::rightBracket, ']'},
};
constexpr std::string_view ctrlAltCharacters = "ABCDEGHIKLMOQVWX";
constexpr CodedKey ctrlAltKeys[] = {{vk::leftBracket, '{'}, {vk::rightBracket, '}'}};

// With Ctrl these belong to the application, unless a pop-up is open.
constexpr CodedKey popUpKeys[] = {
    {vk::end, keycode::end}, {vk::home, keycode::home}, {vk::up, keycode::up}, {vk::down, keycode::down}};

// 0 for a key that is not among them.
std::uint16_t codeOf(const KeyStroke& key, std::span<const CodedKey> keys, std::string_view characters = {}) {
    for (const CodedKey& entry : keys) {
        if (entry.virtualKey == key.virtualKey)
            return entry.code;
    }
    return characters.find(static_cast<char>(key.virtualKey)) == characters.npos ? 0 : key.virtualKey;
}

std::uint16_t hotKeyCode(const KeyStroke& key) {
    return key.alt ? codeOf(key, ctrlAltKeys, ctrlAltCharacters) : codeOf(key, ctrlKeys, ctrlCharacters);
}

bool isShiftSpace(const KeyStroke& key) {
    return key.shift && key.virtualKey == vk::space;
}

KeyVerdict takenIf(bool taken, KeyVerdict verdict = KeyVerdict::character) {
    return taken ? verdict : KeyVerdict::pass;
}

bool wantsEditingKeys(const LineStatus& line) {
    return !line.isImeOn || !(line.lineEmpty || line.centreBusy || line.lineFlag);
}

bool wantsBackspace(const KeySituation& situation) {
    const LineStatus& line = situation.line;
    if (!line.lineEmpty)
        return true;
    if (!line.centreBusy && !line.lineFlag)
        return false;
    return !line.isImeOn || (situation.composing && !line.caretFollow);
}

KeyVerdict classifyPlainKey(const KeyStroke& key, const KeySituation& situation, PendingKeys& pending) {
    if (!situation.converting)
        return KeyVerdict::pass;
    if (key.virtualKey == vk::escape) {
        if (situation.line.speaking)
            return KeyVerdict::editing; // it stops the voice
        pending = {};
    }
    if (codeOf(key, editingKeys))
        return takenIf(wantsEditingKeys(situation.line), KeyVerdict::editing);

    // Modifiers, function keys and the like type nothing, and stay with the application.
    const bool taken =
        key.virtualKey == vk::back ? wantsBackspace(situation) : key.character && situation.focusVisible;
    if (taken)
        pending = {};
    return takenIf(taken);
}

KeyVerdict classifyCtrlKey(const KeyStroke& key, const LineStatus& line, PendingKeys& pending) {
    if (key.released) {
        const bool isBackquote = key.virtualKey == vk::backquote;
        if (isBackquote && pending.backquote)
            return KeyVerdict::character;
        pending.backquote = isBackquote;
    }
    if (codeOf(key, popUpKeys) || (key.virtualKey >= vk::f10 && key.virtualKey <= vk::f12))
        return takenIf(!line.isImeOn);
    if (key.virtualKey == vk::f8 && line.isImeOn) {
        const bool secondTime = pending.f8;
        pending.f8 = true;
        return takenIf(secondTime);
    }
    return takenIf(hotKeyCode(key));
}

std::uint16_t characterCode(const KeyStroke& key) {
    const bool onKeypad =
        key.virtualKey >= vk::numpad0 && key.virtualKey <= vk::divide && key.virtualKey != vk::separator;
    if (!onKeypad || !key.numLock)
        return key.character;
    return key.character | (key.capsLock ? keycode::keypadWithCapsLock : keycode::keypad);
}

KeyAction actionOfCtrlKey(const KeyStroke& key, PendingKeys& pending) {
    if (key.virtualKey == vk::f1 || key.virtualKey == vk::backquote)
        pending.backquote = false;
    if (key.virtualKey == vk::f8) {
        pending.f8 = false;
        return {Kind::toggleOwEnter};
    }
    if (key.virtualKey == vk::f10)
        return {Kind::toggle2kMode};

    const std::uint16_t popUpCode = codeOf(key, popUpKeys);
    if ((popUpCode == keycode::up || popUpCode == keycode::down) && key.ctrlStillHeld)
        return {Kind::hotKey, popUpCode, keycode::plain};
    const std::uint16_t code = popUpCode ? popUpCode : hotKeyCode(key);
    return code && !key.released ? KeyAction{Kind::hotKey, code, keycode::withCtrl} : KeyAction{};
}

} // namespace

KeyVerdict classifyKey(const KeyStroke& key, const KeySituation& situation, PendingKeys& pending) {
    if (isShiftSpace(key))
        return KeyVerdict::character;
    if (key.alt)
        return takenIf(key.ctrl && hotKeyCode(key));
    if (!key.ctrl)
        return classifyPlainKey(key, situation, pending);
    return key.shift ? KeyVerdict::pass : classifyCtrlKey(key, situation.line, pending);
}

KeyAction actionOf(const KeyStroke& key, KeyVerdict verdict, PendingKeys& pending) {
    if (verdict == KeyVerdict::pass)
        return {};
    if (verdict == KeyVerdict::editing)
        return {Kind::type, codeOf(key, editingKeys)};
    if (isShiftSpace(key)) {
        pending = {};
        return {Kind::shiftSpace};
    }
    return key.ctrl ? actionOfCtrlKey(key, pending) : KeyAction{Kind::type, characterCode(key)};
}

} // namespace kavel::ime
