// The single-instance marker window.
#include "support/win/unique_wnd.h"

#include "support/win/module.h"
#include "support/win/shell.h"

KAVEL_EXPORT LRESULT CALLBACK uniqueWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace kavel {

OwnedWindow createUniqueWnd(const wchar_t* className) {
    WNDCLASSW windowClass = plainWindowClass(className);
    windowClass.lpfnWndProc = uniqueWndProc;
    if (!RegisterClassW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    return OwnedWindow(CreateWindowW(className, L"", WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr,
                                     thisModule(), nullptr));
}

} // namespace kavel
