// Asking Windows about the mouse, the keys and the screen.
#include "control/ui/input.h"

#include <windowsx.h>

#include <utility>

namespace kavel {

std::optional<MouseEvent> MouseEvent::of(UINT message, LPARAM lParam) {
    static constexpr std::pair<UINT, MouseAction> actions[] = {
        {WM_MOUSEMOVE, MouseAction::move},         {WM_LBUTTONDOWN, MouseAction::leftDown},
        {WM_LBUTTONDBLCLK, MouseAction::leftDown}, {WM_LBUTTONUP, MouseAction::leftUp},
        {WM_RBUTTONDOWN, MouseAction::rightDown},  {WM_RBUTTONDBLCLK, MouseAction::rightDown},
        {WM_RBUTTONUP, MouseAction::rightUp},
    };
    for (const auto& [number, action] : actions)
        if (number == message)
            return MouseEvent{action, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}};
    return std::nullopt;
}

bool isShiftHeld() {
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

bool isCtrlHeld() {
    return GetAsyncKeyState(VK_CONTROL) < 0;
}

Point cursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

Rect placeOnScreen(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return Rect::between(rect.left, rect.top, rect.right, rect.bottom);
}

Rect screenRect() {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect workArea() {
    RECT area;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return screenRect();
    return Rect::between(area.left, area.top, area.right, area.bottom);
}

} // namespace kavel
