// The timers of the control centre's window, and how the visible windows follow the application.
#include "control/app/centre_wnd.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/ui/popup.h"
#include "control/ui/wnd_table.h"
#include "control/windows/idle/idle_show.h"
#include "control/windows/kpad_wnd.h"

#include <algorithm>

KAVEL_EXPORT LRESULT CALLBACK kvuiWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr UINT pollMs = 5000;
constexpr UINT attachRetryMs = 10;
constexpr UINT showAfterMenuMs = 9000;
constexpr int defaultIdleMinutes = 30;
constexpr int maxIdleMinutes = 7 * 24 * 60;

} // namespace

void restartTimer(CentreTimer timer, UINT milliseconds) {
    SetTimer(centre().window(), static_cast<UINT_PTR>(timer), milliseconds, nullptr);
}

void stopTimer(CentreTimer timer) {
    KillTimer(centre().window(), static_cast<UINT_PTR>(timer));
}

void restartIdleTimers() {
    const int chosen = setting::AniWaitTime.get();
    const UINT milliseconds = (chosen > 0 ? std::min(chosen, maxIdleMinutes) : defaultIdleMinutes) * 60'000;
    stopAnimTimer();
    restartTimer(CentreTimer::idleShow, milliseconds);
    restartTimer(CentreTimer::idleShow2, milliseconds);
}

CentreWnd::CentreWnd() : wndBase({centreWindowClass, L"KavelCtrl2001", kvuiWndProc}) {}

bool CentreWnd::createAppWindows() {
    if (!create(nullptr) || !createWindowsOwnedBy(getHwnd()))
        return false;
    restartTimer(CentreTimer::poll, pollMs);
    restartIdleTimers();
    return true;
}

void CentreWnd::onTimer(UINT_PTR id) {
    switch (const auto timer = static_cast<CentreTimer>(id)) {
    case CentreTimer::poll:
        poll();
        break;
    case CentreTimer::idleShow:
    case CentreTimer::idleShow2:
        if (setting::playAnim2.get() == 1)
            playTimedAnim();
        break;
    case CentreTimer::menuLeftOpen:
        stopTimer(timer);
        restartTimer(CentreTimer::idleShow, showAfterMenuMs);
        break;
    case CentreTimer::attach:
        stopTimer(timer);
        attachTo(pendingAttach_);
        break;
    }
}

void CentreWnd::poll() {
    centre().saveLearning();
    if (setting::ImeAppQuit.get() == 1)
        sendCustomMsg(getHwnd(), {Command::quit});
    else if (attachedWnd_ && !IsWindow(attachedWnd_) && !hidden_)
        hideAllWindows(); // the application has crashed
}

// The input window belongs to the owner, and the others to the input window.
bool CentreWnd::createWindowsOwnedBy(HWND owner) {
    kpadWnd& pad = inputWindow();
    if (!pad.create(owner))
        return false;
    for (wndBase* window : allWndObjects())
        if (window != &pad && !window->create(pad.getHwnd()))
            return false;
    sharedState().popupTop = HandleToLong(pad.getHwnd());
    hidden_ = false;
    return createSubWndPool(pad.getHwnd());
}

void CentreWnd::destroyAllWindows() {
    destroySubWndPool();
    // The input window goes last, or it would take the others' windows with it.
    const std::vector<wndBase*> windows = allWndObjects();
    std::for_each(windows.rbegin(), windows.rend(), [](wndBase* window) { window->destroy(); });
    attachedWnd_ = nullptr;
}

void CentreWnd::attachTo(HWND imeWindow) {
    // Creating a window sends messages, and another application's command can come in among them.
    if (attaching_) {
        pendingAttach_ = imeWindow;
        restartTimer(CentreTimer::attach, attachRetryMs);
        return;
    }
    if (!IsWindow(imeWindow))
        return;
    // The same application has the focus back, perhaps from a dialog of ours: its pop-ups stay open.
    if (imeWindow == attachedWnd_ && inputWindow().getHwnd())
        return showAllWindows();
    attaching_ = true;
    guarded([&] {
        destroyAllWindows();
        if (createWindowsOwnedBy(imeWindow))
            attachedWnd_ = imeWindow;
        capsLockNoticed_ |= syncCapsLock();
    });
    attaching_ = false;
}

void CentreWnd::followImeWindow() {
    const HWND imeWindow = windowFromLong(sharedState().imeUiWnd);
    if (imeWindow != attachedWnd_ && IsWindow(imeWindow))
        attachTo(imeWindow);
    else if (hidden_)
        showAllWindows();
}

void CentreWnd::hideAllWindows() {
    if (attaching_)
        return;
    // First, because closing the last pop-up brings the input window back.
    closeAllSubWnds();
    restartIdleTimers();
    if (wndBase* tip = findShownWnd(WndId::tip))
        tip->close();
    for (wndBase* window : allWndObjects())
        window->hide();
    hidden_ = true;
}

void CentreWnd::showAllWindows() {
    if (attaching_)
        return;
    if (!attachedWnd_)
        attachTo(windowFromLong(sharedState().imeUiWnd));
    for (wndBase* window : allWndObjects())
        window->raise();
    raiseSubWnds();
    hidden_ = false;
    capsLockNoticed_ |= syncCapsLock();
}

} // namespace kavel
