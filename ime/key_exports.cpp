// The two exports through which every key passes: IMM32 first asks whether we want it, then hands it over.
#include "ime/focus_window.h"
#include "ime/input_context.h"
#include "ime/settings.h"
#include "ime/ui_window.h"
#include "support/protocol/key_codes.h"
#include "support/win/module.h"

#include <span>

namespace kavel::ime {
namespace {

using KeyState = std::span<const BYTE, 256>;

PendingKeys pending;

// `keyData` is the high word of a key message's lParam.
KeyStroke readStroke(UINT virtualKey, WORD character, UINT keyData, KeyState keys) {
    const auto isDown = [&](int key) { return (keys[key] & 0x80) != 0; };
    const auto isLocked = [&](int key) { return (keys[key] & 1) != 0; };
    return {.virtualKey = LOBYTE(virtualKey),
            .character = character,
            .released = (keyData & KF_UP) != 0,
            .shift = isDown(VK_SHIFT),
            .ctrl = isDown(VK_CONTROL),
            .alt = isDown(VK_MENU) || (keyData & KF_ALTDOWN) != 0,
            .numLock = isLocked(VK_NUMLOCK),
            .capsLock = isLocked(VK_CAPITAL),
            .ctrlStillHeld = GetAsyncKeyState(VK_CONTROL) < 0};
}

KeySituation readSituation(const InputContext& context) {
    constexpr DWORD plainModes = IME_CMODE_NOCONVERSION | IME_CMODE_CHARCODE;
    return {.line = centreLink().lineStatus(),
            .converting = context->fOpen && !(context->fdwConversion & plainModes),
            .composing = (context.own().msgFlags & ImePrivate::started) != 0,
            .focusVisible = IsWindowVisible(GetFocus()) != FALSE};
}

bool processKey(HIMC handle, UINT virtualKey, UINT keyData, KeyState keys) {
    const InputContext context(handle);
    if (!context || !centreLink().takesKeys() || !UiWindow::serving(handle))
        return false;
    // Held down, the key repeats but toggles only once.
    if (virtualKey == VK_CAPITAL && !(keyData & (KF_UP | KF_REPEAT)))
        centreLink().send(Command::capsLock);

    WORD characters[2] = {};
    const bool typesOne = ToAscii(virtualKey, keyData, keys.data(), characters, 0) == 1;
    const KeyStroke key = readStroke(virtualKey, typesOne ? LOBYTE(characters[0]) : 0, keyData, keys);
    return classifyKey(key, readSituation(context), pending) != KeyVerdict::pass;
}

void sendKey(InputContext& context, UiWindow& ui, const LineStatus& line, std::uint16_t code) {
    if (!context->hCompStr) {
        MessageBeep(static_cast<UINT>(-1));
        return;
    }
    centreLink().claimFocus(ui.handles());
    if (line.caretFollow)
        ui.reportCaret();
    centreLink().forwardKey(ui.handles(), code, keycode::plain);
    if (line.isImeOn) {
        const LineStatus after = centreLink().lineStatus();
        context.requestComposition(after.caretFollow && !after.lineEmpty &&
                                   detectTargetWindow() != TargetKind::browserDocument);
    }
}

void act(const KeyAction& action, InputContext& context, UiWindow& ui, const LineStatus& line) {
    using enum KeyAction::Kind;
    switch (action.kind) {
    case none:
        break;
    case type:
        sendKey(context, ui, line, action.code);
        break;
    case hotKey:
        centreLink().forwardKey(ui.handles(), action.code, action.data);
        break;
    case shiftSpace:
        centreLink().send(Command::shiftSpace);
        break;
    case toggleOwEnter:
        ime::toggleOwEnter();
        break;
    case toggle2kMode:
        ime::toggle2kMode();
        break;
    }
}

UINT passThrough(WORD character, UINT keyData, TRANSMSGLIST* list) {
    if (!character || !list || list->uMsgCount == 0)
        return 0;
    list->TransMsg[0] = {WM_CHAR, character, MAKELPARAM(1, keyData)};
    return 1;
}

UINT translateKey(HIMC handle, const KeyStroke& key, UINT keyData, TRANSMSGLIST* list) {
    InputContext context(handle);
    const std::shared_ptr<UiWindow> ui = context ? UiWindow::serving(handle) : nullptr;
    if (!ui || !centreLink().takesKeys())
        return passThrough(key.character, keyData, list);
    const KeySituation situation = readSituation(context);
    const KeyVerdict verdict = classifyKey(key, situation, pending);
    if (verdict == KeyVerdict::pass)
        return passThrough(key.character, keyData, list);

    context.beginTranslation();
    if (verdict == KeyVerdict::character && !context.own().keySent)
        context.own().msgFlags |= ImePrivate::wantCandidatesClosed;
    act(actionOf(key, verdict, pending), context, *ui, situation.line);
    return context.endTranslation(list);
}

} // namespace
} // namespace kavel::ime

using namespace kavel;
using namespace kavel::ime;

KAVEL_EXPORT BOOL WINAPI ImeProcessKey(HIMC context, UINT virtualKey, LPARAM lParam, const BYTE* keyState) {
    return guarded(false, [&] {
        return processKey(context, virtualKey, HIWORD(lParam), KeyState(keyState, KeyState::extent));
    });
}

// The high word of `virtualKey` is the character that the key types.
KAVEL_EXPORT UINT WINAPI ImeToAsciiEx(UINT virtualKey, UINT scanCode, const BYTE* keyState,
                                      TRANSMSGLIST* list, UINT /*menuIsOpen*/, HIMC context) {
    return guarded(0, [&] {
        const KeyState keys(keyState, KeyState::extent);
        return translateKey(context, readStroke(virtualKey, HIWORD(virtualKey), scanCode, keys), scanCode,
                            list);
    });
}
