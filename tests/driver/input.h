// Keys and clicks that take the road of real ones, through the system's input queue.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace kavel::test {

// Holds the keys down in order and lets them go in reverse: press({VK_CONTROL, 'A'}).
void press(std::initializer_list<int> virtualKeys);
inline void press(int virtualKey) {
    press({virtualKey});
}

// Types ASCII on a US keyboard, with Shift where it needs it. '\n' is Enter.
void type(std::string_view keys);

enum class Button { left, right };

// Points are in pixels from the top left corner of the window.
void moveMouse(HWND window, POINT point);
void click(HWND window, POINT point, Button button = Button::left);
void click(HWND window, Button button = Button::left); // its middle
void drag(HWND window, POINT from, POINT to);
// Keeps the left button down until the condition holds. False when it never does.
bool holdButton(HWND window, POINT point, const std::function<bool()>& until);

// Moves the mouse off every window. Whenever it comes to be over another one, Wine asks the display which
// modifiers are down, and so lets go of ours.
void parkMouse();

// Brings a top-level window to the front and gives it the keyboard.
void activate(HWND window);

// Keys and clicks that come from the display itself, as a person's do. Its keys go to the window that has
// its keyboard focus, which a window asks for as it is activated, and which, with no window manager, a
// click also gives. The keys are named as X names them, apart by blanks: "ctrl+F1 s u 3 Return".
void typeOnDisplay(std::string_view keys);
void clickOnDisplay(HWND window, POINT point);

} // namespace kavel::test
