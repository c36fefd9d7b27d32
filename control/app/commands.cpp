// What each command does inside the control centre.
#include "control/app/answers.h"
#include "control/app/centre.h"
#include "control/app/centre_wnd.h"
#include "control/app/commit.h"
#include "control/app/input_settings.h"
#include "control/app/lifecycle.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/input_options.h"
#include "control/input/voice.h"
#include "control/ui/popup.h"
#include "control/ui/wnd_table.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/settings/settings_dlg.h"
#include "control/windows/toolbar/toolbar.h"

#include <utility>

namespace kavel {
namespace {

constexpr int plainToolbarStyle = 299;

wndBase& keyTarget() {
    return topSubWnd() ? static_cast<wndBase&>(*topSubWnd()) : inputWindow();
}

// With no engine to convert it, a key is better in the application than lost.
void passKeyOn(Keystroke key) {
    if (!key.held.ctrl && key.isPrintable())
        commitTextToFocus(std::string(1, key.character()));
}

void speakOrStop(std::string_view text, bool continued) {
    if (sharedState().speaking && !continued)
        centre().voice().stopSpeech();
    else
        centre().voice().speakTextBySyllable(text);
}

} // namespace

void CentreWnd::onKeyCommand(std::uint16_t key, std::int32_t keyData) {
    if (!centre().syncTalk())
        return passKeyOn(centre().keystroke(key, keyData));
    followImeWindow();
    restartIdleTimers();
    capsLockNoticed_ = false;
    keyTarget().onImeKey(key, keyData);
    sharedState().caretFollow = inputWindow().isCaretFollowing();
}

void CentreWnd::onCapsLockCommand() {
    centre().syncTalk();
    InputOptions& options = centre().options();
    // As an application's first key, Caps Lock has been noticed already, when the windows went there.
    if (std::exchange(capsLockNoticed_, false) && isCapsLockOn() == options.capsLock)
        return;
    options.capsLock = !options.capsLock;
    toggleMode();
}

void CentreWnd::onCustomMsg(const CommandRecord& record, std::string_view text) {
    const HWND sender = windowFromLong(record.data);
    switch (record.command) {
    case Command::ownerShow:
        if (sender == attachedWnd_)
            hideAllWindows();
        return;
    case Command::focusChild:
        return showAllWindows();
    case Command::focus:
        return attachTo(sender);
    case Command::uiDestroy:
        if (sender && sender == attachedWnd_ && !attaching_) {
            centre().voice().stopPlayer();
            destroyAllWindows();
        }
        return;
    case Command::caretPos:
        return inputWindow().placeAtCaret({record.value, record.data});
    case Command::markCaretHidden:
        if (wndBase* caret = findWndObject(WndId::caret))
            caret->setVisible(false);
        return;

    case Command::key:
    case Command::key2:
        return onKeyCommand(static_cast<std::uint16_t>(record.value), record.data);
    case Command::plainKey:
        return onKeyCommand(static_cast<std::uint16_t>(record.data), keycode::plain);
    case Command::capsLock:
        return onCapsLockCommand();
    case Command::shiftSpace:
        return toggleFullWidth();
    case Command::configure:
        // It comes from Windows' own settings, perhaps after our windows went with their application.
        if (inputWindow().getHwnd() || createWindowsOwnedBy(getHwnd()))
            openSettingsDlg();
        return;

    case Command::status:
    case Command::status2:
    case Command::status3:
        return answerStatus();
    case Command::sameSound:
    case Command::sameSound2:
        return answerSameSound();
    case Command::bcode2ph:
        return answerReading(Big5Char::fromNumber(static_cast<std::uint16_t>(record.data)));
    case Command::addVoc:
        return addVocFromBlock();
    case Command::delVoc:
        return delVocFromBlock();
    case Command::saveLearning:
        return centre().saveLearning();
    case Command::reloadDict:
        return centre().reloadUserFiles();

    case Command::speakText:
        return speakOrStop(text, record.value == 1);
    case Command::speakClipboard:
        return centre().voice().initSpeechEngine();
    case Command::stopSpeech:
    case Command::speechDone:
        return centre().voice().stopSpeech();

    case Command::toolbarReset:
        return setToolbarStyle(plainToolbarStyle);
    case Command::redraw:
        centre().endTalk();
        return inputWindow().close();
    case Command::quit:
        return quitApp();
    default:
        return wndBase::onCustomMsg(record, text);
    }
}

} // namespace kavel
