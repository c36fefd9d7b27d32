// The single instance, the order of start-up, the main loop and the shutdown.
#include "control/app/lifecycle.h"

#include "control/app/centre.h"
#include "control/app/centre_wnd.h"
#include "control/app/char_tables.h"
#include "control/app/input_settings.h"
#include "control/app/last_words.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/voice.h"
#include "control/ui/appearance.h"
#include "control/ui/msg_wnd.h"
#include "control/windows/idle/idle_show.h"
#include "control/windows/keyboard/keyboard.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/toolbar/toolbar.h"
#include "support/protocol/centre_client.h"
#include "support/text/big5.h"

#include <imm.h>

namespace kavel {
namespace {

// Unless the user has chosen one, the output code is Unicode.
void initOutputCode() {
    const int unchosen =
        static_cast<int>(readCountry() == countryChina ? OutputCode::simplified : OutputCode::big5);
    const auto stored = static_cast<OutputCode>(getRegInt(setting::OCodePg.name, unchosen));
    setting::OCodePg.set(setting::OCodePgAuto.get() == 1 ? OutputCode::traditional : stored);
}

// A method whose table has gone must not keep the user from typing at all. The choice stays as the user
// made it, so that the method comes back once its table does.
bool loadInputMethod() {
    const InputKind kind = inputKindOf(setting::ImeID.get());
    const std::optional<std::string> failure = centre().switchInputKind(kind);
    if (!failure)
        return true;
    if (kind == InputKind::zhuyin || centre().switchInputKind(InputKind::zhuyin))
        return false;
    centre().tellWhenTalking(std::string(trimBlanks(*failure)) + "，這次先用注音輸入");
    return true;
}

void loadUiSettings() {
    KavelShareMem& state = sharedState();
    state.caretFollow = inputWindow().isCaretFollowing();
    state.speechOn = setting::SyncTalk.isOn();
    state.voicePrompt = setting::VcPrompt.isOn();
}

bool startApp() {
    initOutputCode();
    initShareObjects();
    loadAppearance();
    if (!centre().tables().load() || !createFonts() || !loadInputMethod() ||
        !switchPadForm(setting::Expert.isOn(), setting::CaretW.isOn()))
        return false;
    messageWindow();
    createToolbar();
    createAnimWnd();
    createLookupWindows();
    loadImeSettings();
    syncCapsLock();
    loadUiSettings();
    return centre().centreWnd().createAppWindows();
}

int runMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void exitApp() {
    centre().centreWnd().destroyAllWindows();
    centre().centreWnd().destroy();
    destroyKeyboard();
    destroyLookupWindows();
    destroyAnimWnd();
    destroyToolbar();
    destroyPad();
    deleteFonts();
}

} // namespace

int runCentre() {
    // The mutex, unlike the setting AppRunning, cannot outlive a crash.
    const OwnedHandle instance(CreateMutexW(nullptr, FALSE, centreMutexName));
    if (GetLastError() == ERROR_ALREADY_EXISTS || findCentre())
        return 0;
    setting::AppRunning.set(1);
    // With the IME module in our own process we would count among its users, and never be told to quit.
    ImmDisableIME(static_cast<DWORD>(-1));

    Centre application;
    if (guarded(false, startApp)) {
        setting::AppRunning.remove();
    } else {
        exitApp();
        showMessageAndQuit("無法啟動翠嵐輸入法");
    }
    const int exitCode = runMessageLoop();
    exitApp();
    setting::ImeAppQuit.remove();
    setting::AppRunning.remove();
    return exitCode;
}

void quitApp() {
    setting::ImeAppQuit.remove();
    savePositions();
    stopAnimTimer();
    centre().voice().interruptSpeech();
    centre().voice().stopPlayer();
    centre().voice().stopSpeech();
    centre().endTalk();
    PostQuitMessage(0);
}

} // namespace kavel
