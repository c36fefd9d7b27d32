// Each request of the line or the framework, handed to whoever carries it out.
#include "control/app/centre_host.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/app/commit.h"
#include "control/app/hot_keys.h"
#include "control/app/shared_block.h"
#include "control/app/timers.h"
#include "control/input/input_line.h"
#include "control/ui/msg_wnd.h"
#include "control/ui/wnd_table.h"
#include "control/windows/keyboard/keyboard.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/symbols/symbols.h"

namespace kavel {
namespace {

void publishKeyTarget() {
    sharedState().ready = isSubWndPoolEmpty();
    sharedState().centreBusy = !isSubWndPoolEmpty();
}

} // namespace

void CentreHost::commitText(std::string_view text, Backslash backslash) {
    commitTextToFocus(text, backslash);
}

bool CentreHost::isExpert() const {
    return inputWindow().isExpert();
}

int CentreHost::columns() const {
    return inputWindow().columns();
}

bool CentreHost::isKeyboardShown() const {
    return findShownWnd(WndId::keyboard) != nullptr;
}

Conversion CentreHost::convertLine() {
    return inputWindow().convertLine();
}

void CentreHost::lineChanged() {
    publishLineEmpty(centre().line().isEmpty());
    inputWindow().followCaret();
    lookupsFollowLine();
    keyboardFollowsLine();
}

void CentreHost::focusMoved() {
    refreshLookups(Focus::atCursor);
}

void CentreHost::characterEntered() {
    refreshLookups(Focus::lastTyped);
}

void CentreHost::showMessage(std::string_view text) {
    showTimedMsg(text);
}

bool CentreHost::offerToIdioms(Keystroke key) {
    return offerKeyToIdioms(key);
}

bool CentreHost::runHotKey(Keystroke key) {
    return kavel::runHotKey(key);
}

bool CentreHost::openHomophones() {
    return openHomophoneWnd();
}

bool CentreHost::openSymbolPicker() {
    return kavel::openSymbolPicker();
}

void CentreHost::openLookupList() {
    kavel::openLookupList();
}

void CentreHost::openPhraseEditor(std::string_view keys) {
    openPhraseEditorFor(keys);
}

void CentreHost::syncTalk() {
    centre().syncTalk();
}

void CentreHost::stopAnimTimer() {
    restartIdleTimers();
}

void CentreHost::popupOpened(HWND popup) {
    pushKeyWindow(popup);
    publishKeyTarget();
}

void CentreHost::popupClosed() {
    popKeyWindow();
    publishKeyTarget();
}

// The active window of the thread that runs the input method's window.
HWND CentreHost::typedIntoWindow() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    const DWORD id = GetWindowThreadProcessId(windowFromLong(sharedState().imeUiWnd), nullptr);
    return id && GetGUIThreadInfo(id, &thread) ? thread.hwndActive : nullptr;
}

const b5UniTbl* CentreHost::unicodeTable() {
    return &centre().tables().unicode();
}

} // namespace kavel
