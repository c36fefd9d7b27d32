// Synthesised keyboard and mouse input.
#include "tests/driver/input.h"

#include "support/protocol/centre_client.h"
#include "support/win/process.h"
#include "tests/driver/desktop.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>

namespace kavel::test {
namespace {

constexpr DWORD patienceMs = 3000;

// Returns when the window's thread has dealt with the input so far. A thread paints only once its input
// has run out, so one spoiled pixel that has been mended says so.
void letCatchUp(HWND window) {
    if (!IsWindowVisible(window) || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
        return;
    const RECT pixel{0, 0, 1, 1};
    InvalidateRect(window, &pixel, FALSE);
    const DWORD start = GetTickCount();
    do
        Sleep(1);
    while (GetUpdateRect(window, nullptr, FALSE) && GetTickCount() - start < patienceMs);
}

HWND focusWindow() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(0, &thread) ? thread.hwndFocus : nullptr;
}

// The control centre asks which modifiers are down when a key reaches it, so each key is dealt with
// before the next goes down or up.
void sendKey(int virtualKey, DWORD flags) {
    constexpr int extendedKeys[] = {VK_PRIOR, VK_NEXT,  VK_END,  VK_HOME,   VK_LEFT,
                                    VK_UP,    VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE};
    if (std::ranges::count(extendedKeys, virtualKey))
        flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(static_cast<BYTE>(virtualKey), static_cast<BYTE>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
                flags, 0);
    letCatchUp(focusWindow());
    // Under Wine, GetAsyncKeyState repeats a thread's last answer for 50 ms, and nothing tells when that is
    // over.
    constexpr DWORD staleAnswerMs = 60;
    if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU)
        Sleep(staleAnswerMs);
}

POINT onScreen(HWND window, POINT point) {
    const RECT rect = screenRectOf(window);
    return {rect.left + point.x, rect.top + point.y};
}

// Each event names its place: the display's late report of an earlier move may have put the mouse back.
void sendMouse(POINT place, DWORD event) {
    constexpr int range = 0x10000;
    const auto scaled = [](LONG pixel, int size) { return (pixel * range + range / 2) / size; };
    mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | event,
                scaled(place.x, GetSystemMetrics(SM_CXSCREEN)),
                scaled(place.y, GetSystemMetrics(SM_CYSCREEN)), 0, 0);
    letCatchUp(WindowFromPoint(place));
    // A pop-up closes before it acts on the click; the control centre answers once that is done too.
    SendMessageTimeoutW(findCentre(), WM_NULL, 0, 0, SMTO_NORMAL, patienceMs, nullptr);
}

// Returns once the display has taken the events, which it does in order: the tool leaves a mark after them.
void onDisplay(const std::string& command) {
    static int runs = 0;
    const std::string mark = sandboxPath("KAVEL_SOUND") + ".display" + std::to_string(++runs);
    std::string unixMark = mark.substr(2);
    std::ranges::replace(unixMark, '\\', '/');
    startProgram("Z:\\usr\\bin\\xdotool", command + " exec /usr/bin/touch " + unixMark);
    if (!eventually([&] { return GetFileAttributesA(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }))
        throw std::runtime_error("the display does not take: " + command);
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
    const POINT place = onScreen(window, point);
    SetCursorPos(place.x, place.y);
    sendMouse(place, 0);
}

void click(HWND window, POINT point, Button button) {
    letCatchUp(window);
    const POINT place = onScreen(window, point);
    moveMouse(window, point);
    sendMouse(place, button == Button::left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
    sendMouse(place, button == Button::left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
}

void click(HWND window, Button button) {
    const RECT rect = screenRectOf(window);
    click(window, {(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2}, button);
}

void drag(HWND window, POINT from, POINT to) {
    const POINT start = onScreen(window, from);
    const POINT end = onScreen(window, to);
    moveMouse(window, from);
    sendMouse(start, MOUSEEVENTF_LEFTDOWN);
    moveMouse(GetDesktopWindow(), end);
    sendMouse(end, MOUSEEVENTF_LEFTUP);
}

bool holdButton(HWND window, POINT point, const std::function<bool()>& until) {
    const POINT place = onScreen(window, point);
    moveMouse(window, point);
    sendMouse(place, MOUSEEVENTF_LEFTDOWN);
    const bool reached = eventually(until);
    sendMouse(place, MOUSEEVENTF_LEFTUP);
    return reached;
}

void parkMouse() {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, 0);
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

void typeOnDisplay(std::string_view keys) {
    constexpr int betweenKeysMs = 50;
    onDisplay("key --delay " + std::to_string(betweenKeysMs) + ' ' + std::string(keys));
}

void clickOnDisplay(HWND window, POINT point) {
    const POINT place = onScreen(window, point);
    onDisplay("mousemove " + std::to_string(place.x) + ' ' + std::to_string(place.y) + " click 1");
}

} // namespace kavel::test
