// The caret window.
#include "control/windows/caret_wnd.h"

#include "control/ui/wnd_table.h"

KAVEL_EXPORT LRESULT CALLBACK caretWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {

CaretWnd::CaretWnd() : subBase({L"KavelCaretWnd", L"KavelCurs2001", caretWndProc}) {
    setWndObject(WndId::caret, *this);
}

} // namespace kavel
