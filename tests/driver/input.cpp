// Synthesised keyboard and mouse input.
#include "tests/driver/input.h"

#include "tests/driver/desktop.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace kavel::test {
namespace {

// The control centre asks which modifiers are down when a key reaches it, so a modifier must stay
// down, or up, until the application has dealt with the keys before. An application takes a sent
// message ahead of its input, hence the look at whether it is idle.
void letApplicationCatchUp() {
    const HWND front = GetForegroundWindow();
    for (int round = 0; front && round < 3; ++round) {
        Sleep(1);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(front, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
    }
}

void sendKey(int virtualKey, DWORD flags) {
    constexpr int extendedKeys[] = {VK_PRIOR, VK_NEXT,  VK_END,  VK_HOME,   VK_LEFT,
                                    VK_UP,    VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE};
    if (std::ranges::count(extendedKeys, virtualKey))
        flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(static_cast<BYTE>(virtualKey), static_cast<BYTE>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
                flags, 0);
    letApplicationCatchUp();
}

void sendButton(DWORD event) {
    mouse_event(event, 0, 0, 0, 0);
    letApplicationCatchUp();
}

} // namespace

void press(std::initializer_list<int> virtualKeys) {
    for (const int key : virtualKeys)
        sendKey(key, 0);
    for (const int key : virtualKeys | std::views::reverse)
        sendKey(key, KEYEVENTF_KEYUP);
}

void type(std::string_view keys) {
    for (const char character : keys) {
        const SHORT key = VkKeyScanW(character == '\n' ? '\r' : character);
        if (HIBYTE(key) & 1)
            press({VK_SHIFT, LOBYTE(key)});
        else
            press(LOBYTE(key));
    }
}

void moveMouse(HWND window, POINT point) {
    const RECT rect = screenRectOf(window);
    SetCursorPos(rect.left + point.x, rect.top + point.y);
    sendButton(MOUSEEVENTF_MOVE);
}

void click(HWND window, POINT point, Button button) {
    moveMouse(window, point);
    sendButton(button == Button::left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
    sendButton(button == Button::left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
}

void click(HWND window, Button button) {
    const RECT rect = screenRectOf(window);
    click(window, {(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2}, button);
}

void drag(HWND window, POINT from, POINT to) {
    moveMouse(window, from);
    sendButton(MOUSEEVENTF_LEFTDOWN);
    moveMouse(window, to);
    sendButton(MOUSEEVENTF_LEFTUP);
}

void activate(HWND window) {
    const auto hasKeyboard = [&] {
        SetForegroundWindow(window);
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        return GetGUIThreadInfo(0, &thread) && thread.hwndActive == window && thread.hwndFocus;
    };
    if (!eventually(hasKeyboard))
        throw std::runtime_error("the window does not take the keyboard");
}

} // namespace kavel::test
