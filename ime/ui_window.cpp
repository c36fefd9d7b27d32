// The UI window's messages, and the life of its status and composition windows.
#include "ime/ui_window.h"

#include "ime/delivery.h"
#include "ime/input_context.h"
#include "ime/resource.h"
#include "ime/window_classes.h"
#include "support/win/keystrokes.h"
#include "support/win/module.h"

namespace kavel::ime {
namespace {

using SharedUiWindow = std::shared_ptr<UiWindow>;

constexpr UINT focusDelayMs = 50;
constexpr LPARAM renewStatusRequest = 1; // the detail of IMN_PRIVATE

// The window's own share, which lives from WM_CREATE to WM_DESTROY.
SharedUiWindow* shareOf(HWND window) {
    return reinterpret_cast<SharedUiWindow*>(GetWindowLongPtrW(window, IMMGWLP_PRIVATE));
}

HWND findOnThisThread() {
    const std::wstring name = className(IDS_UI_CLASS);
    HWND window = nullptr;
    do {
        window = FindWindowExW(nullptr, window, name.c_str(), nullptr);
    } while (window && GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId());
    return window;
}

HWND createPlaceholder(UINT classId, HWND owner, DWORD extendedStyle) {
    return CreateWindowExW(extendedStyle, className(classId).c_str(), nullptr,
                           WS_POPUP | WS_DISABLED | WS_BORDER, 0, 0, 0, 0, owner, nullptr, thisModule(),
                           nullptr);
}

void pressStartKeys() {
    constexpr DWORD menuOpensMs = 100;
    pressKeys({VK_CONTROL, VK_ESCAPE});
    Sleep(menuOpensMs);
    pressKeys({'U'});
}

} // namespace

LRESULT UiWindow::dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const auto* share = new SharedUiWindow(std::make_shared<UiWindow>(window));
        SetWindowLongPtrW(window, IMMGWLP_PRIVATE, reinterpret_cast<LONG_PTR>(share));
    }
    SharedUiWindow* const share = shareOf(window);
    if (!share) {
        const bool isImeMessage = (message >= WM_IME_STARTCOMPOSITION && message <= WM_IME_COMPOSITION) ||
                                  (message >= WM_IME_SETCONTEXT && message <= WM_IME_SELECT);
        return isImeMessage ? 0 : DefWindowProcW(window, message, wParam, lParam);
    }
    const SharedUiWindow self = *share;
    if (message == WM_DESTROY) {
        SetWindowLongPtrW(window, IMMGWLP_PRIVATE, 0);
        delete share;
    }
    return self->onMessage(message, wParam, lParam);
}

UiWindow* UiWindow::ownerOf(HWND window) {
    const SharedUiWindow* const share = shareOf(GetWindow(window, GW_OWNER));
    return share ? share->get() : nullptr;
}

SharedUiWindow UiWindow::serving(HIMC context) {
    HWND window = findOnThisThread();
    if (!window) {
        // This changes nothing, but Wine creates the window nowhere else.
        ImmSetOpenStatus(context, ImmGetOpenStatus(context));
        window = findOnThisThread();
    }
    const SharedUiWindow* const share = shareOf(window);
    if (!share)
        return nullptr;
    // Windows keeps this word up to date; Wine puts something else there.
    SetWindowLongPtrW(window, IMMGWLP_IMC, reinterpret_cast<LONG_PTR>(context));
    return *share;
}

HIMC UiWindow::context() const {
    return reinterpret_cast<HIMC>(GetWindowLongPtrW(window_, IMMGWLP_IMC));
}

LRESULT UiWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        onCreate();
        break;
    case WM_DESTROY:
        onDestroy();
        break;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_TIMER:
        centreLink().onTimer(handles(), wParam);
        break;
    case WM_IME_STARTCOMPOSITION:
        startComposition();
        break;
    case WM_IME_ENDCOMPOSITION:
        ShowWindow(composition_, SW_HIDE);
        break;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR)
            reportCaret();
        break;
    case WM_IME_SETCONTEXT:
    case WM_IME_COMPOSITIONFULL:
        break;
    case WM_IME_NOTIFY:
        onNotify(wParam, lParam);
        break;
    case WM_IME_CONTROL:
        return wParam == IMC_GETSTATUSWINDOWPOS ? statusPosition() : 1;
    case WM_IME_SELECT:
        onSelect(wParam != 0);
        break;
    case WM_IMEUI_TEXT:
        if (wParam == messageMarker)
            deliverTextRecords(context());
        break;
    case WM_IMEUI_SHARED:
        if (wParam == messageMarker)
            centreLink().attachShareMem();
        break;
    case WM_IMEUI_STARTKEY:
        if (wParam == messageMarker)
            pressStartKeys();
        break;
    case WM_IMEUI_REFRESH:
        if (wParam == messageMarker)
            refresh();
        break;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
    return 0;
}

void UiWindow::onCreate() {
    // Wine makes it a pixel large and lets it become the active window.
    EnableWindow(window_, FALSE);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    centreLink().uiCreated(handles());
}

void UiWindow::onDestroy() {
    DestroyWindow(status_);
    DestroyWindow(composition_);
    centreLink().notifyUiDestroy(window_);
}

// Wine never selects the window or opens its status window, so this is its only word of the focus.
void UiWindow::onContextActivated() {
    if (!selected_ && !statusWanted_)
        SetTimer(window_, startTimer, focusDelayMs, nullptr);
}

void UiWindow::onNotify(WPARAM notice, LPARAM detail) {
    if (notice == IMN_OPENSTATUSWINDOW) {
        centreLink().notifyFocus(handles());
        setStatusWanted(true);
    } else if (notice == IMN_CLOSESTATUSWINDOW) {
        setStatusWanted(false);
    } else if (notice == IMN_SETSTATUSWINDOWPOS && status_) {
        PostMessageW(status_, WM_IME_NOTIFY, notice, 0);
    } else if (notice == IMN_PRIVATE && detail == renewStatusRequest) {
        renewStatus();
    }
}

void UiWindow::onSelect(bool selected) {
    selected_ = selected;
    if (InputContext locked(context()); locked && selected)
        locked.resetCandidateForm();
    refresh();
}

void UiWindow::startComposition() {
    if (const InputContext locked(context()); !locked || !(locked.own().msgFlags & ImePrivate::started))
        return;
    if (!composition_)
        composition_ = createPlaceholder(IDS_COMP_CLASS, window_, 0);
    reportCaret();
    ShowWindow(composition_, SW_SHOWNOACTIVATE);
}

void UiWindow::reportCaret() {
    const SharedUiWindow self = shared_from_this();
    caret_.report(context());
}

void UiWindow::forget(HWND owned) {
    for (HWND* known : {&status_, &composition_}) {
        if (*known == owned)
            *known = nullptr;
    }
}

LRESULT UiWindow::statusPosition() const {
    RECT rect{};
    return GetWindowRect(status_, &rect) ? MAKELRESULT(rect.left, rect.top) : 0;
}

void UiWindow::refresh() {
    if (!selected_ && !statusWanted_)
        return hide();
    renewStatus();
    SetTimer(window_, focusTimer, focusDelayMs, nullptr);
    show();
}

void UiWindow::show() {
    if (!InputContext(context()))
        return hide();
    if (!statusWanted_) {
        DestroyWindow(status_);
        return;
    }
    createStatus();
    SendMessageW(status_, WM_IME_NOTIFY, IMN_SETSTATUSWINDOWPOS, 0);
    if (!IsWindowVisible(status_))
        showStatus(true);
}

void UiWindow::hide() {
    ShowWindow(composition_, SW_HIDE);
    showStatus(false);
}

void UiWindow::setStatusWanted(bool wanted) {
    statusWanted_ = wanted;
    if (wanted)
        createStatus();
    showStatus(wanted && context());
}

void UiWindow::renewStatus() {
    DestroyWindow(status_);
    if (statusWanted_)
        setStatusWanted(true);
}

void UiWindow::createStatus() {
    if (!status_)
        status_ = createPlaceholder(IDS_STATUS_CLASS, window_, WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME);
}

// The control centre's windows come and go with the status window.
void UiWindow::showStatus(bool shown) {
    if (shown) {
        centreLink().notifyActivate(handles());
    } else if (centreLink().notifyDeactivate(handles())) {
        if (InputContext locked(context()); locked)
            locked.updateResultString(false);
    }
    ShowWindow(status_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

} // namespace kavel::ime
