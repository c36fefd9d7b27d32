// The progress window.
#include "support/win/progress_wnd.h"

#include "support/win/module.h"
#include "support/win/shell.h"

#include <commctrl.h>

#include <algorithm>

KAVEL_EXPORT LRESULT CALLBACK progWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace kavel {

void progressWnd::wndProc(WNDCLASSW& windowClass) const {
    windowClass.lpfnWndProc = progWndProc;
}

int progressWnd::getWndWidth() const {
    return 300;
}

int progressWnd::getWndHeight() const {
    return GetSystemMetrics(SM_CYCAPTION) + 25;
}

bool progressWnd::registerWndClass(const wchar_t* className) const {
    WNDCLASSW windowClass = plainWindowClass(className);
    wndProc(windowClass);
    return RegisterClassW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool progressWnd::createWnd(const wchar_t* className, const std::wstring& title, HWND owner) {
    destroyWnd();
    InitCommonControls();
    if (!registerWndClass(className))
        return false;
    const int width = getWndWidth();
    const int height = getWndHeight();
    popup_.reset(CreateWindowW(
        className, title.c_str(), WS_POPUP | WS_CAPTION, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, owner, nullptr, thisModule(), nullptr));
    RECT inside;
    if (!GetClientRect(popup_.get(), &inside))
        return false;
    bar_ = CreateWindowW(PROGRESS_CLASSW, L"Progress Bar", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0,
                         inside.right, inside.bottom, popup_.get(), nullptr, thisModule(), nullptr);
    if (!bar_)
        return false;
    // The control centre shows this while another application is being typed into.
    ShowWindow(popup_.get(), SW_SHOWNA);
    UpdateWindow(popup_.get());
    return true;
}

void progressWnd::destroyWnd() {
    endProgress();
    popup_.reset();
    bar_ = nullptr;
    total_ = counted_ = 0;
    step_ = 1;
}

void progressWnd::initialStep(int total) {
    if (!bar_)
        return;
    total_ = total;
    const int share = total <= 100 ? total / 10 : total / 100;
    step_ = std::max((share + 9) / 10 * 10, 1);
    SendMessageW(bar_, PBM_SETRANGE32, 0, total);
}

void progressWnd::checkProgressing() {
    if (bar_ && ++counted_ % step_ == 0)
        setProgress();
}

void progressWnd::setProgress() {
    if (!bar_)
        return;
    // PBM_STEPIT would start again from nothing when there are more units than were announced.
    SendMessageW(bar_, PBM_DELTAPOS, step_, 0);
    UpdateWindow(bar_); // the loop that counts lets no messages through
}

void progressWnd::endProgress() {
    if (bar_)
        SendMessageW(bar_, PBM_SETPOS, total_, 0);
}

} // namespace kavel
