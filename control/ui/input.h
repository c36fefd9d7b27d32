// The mouse, the keys and the screen, as the windows see them.
#pragma once

#include "control/ui/geometry.h"
#include "support/protocol/key_codes.h"

#include <windows.h>

#include <cstdint>
#include <optional>

namespace kavel {

// A double click is one more press.
enum class MouseAction { move, leftDown, leftUp, rightDown, rightUp };

struct MouseEvent {
    MouseAction action;
    Point point; // from the window's top left corner

    // Nothing for any other message.
    static std::optional<MouseEvent> of(UINT message, LPARAM lParam);
};

// Our windows never have the focus, so these ask the keyboard itself.
bool isShiftHeld();
bool isCtrlHeld();

// The space bar has one code when it is typed, and another when it is clicked on the screen.
constexpr bool isSpaceKey(std::uint16_t key) {
    constexpr std::uint16_t withScanCode = 0x3920;
    return key == ' ' || key == withScanCode;
}

Point cursorPosition();
Rect placeOnScreen(HWND window);
Rect screenRect();
// The screen without the task bar.
Rect workArea();

} // namespace kavel
