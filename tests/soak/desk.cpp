// Sending events, waiting for them, and clearing away what they open.
#include "tests/soak/desk.h"

#include "support/protocol/centre_client.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"

#include <tlhelp32.h>

#include <algorithm>

namespace kavel::soak {
namespace {

using namespace test;

constexpr DWORD hangMs = 30'000;
constexpr DWORD pollMs = 2;
constexpr wchar_t menuClass[] = L"#32768";

// All but the control centre, which may just be starting.
std::set<DWORD> runningProcesses() {
    std::set<DWORD> ids;
    const OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        if (narrow(entry.szExeFile) != centreFileName)
            ids.insert(entry.th32ProcessID);
    }
    return ids;
}

bool isDialog(HWND window) {
    return GetClassLongW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}

void sendKey(int key, DWORD flags = 0) {
    keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags, 0);
}

// Under Wine, an application that had lost the keyboard when they were let go still holds them.
void releaseModifiers() {
    for (const int modifier : {VK_MENU, VK_CONTROL, VK_SHIFT})
        sendKey(modifier, KEYEVENTF_KEYUP);
}

bool answers(HWND window) {
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, hangMs, nullptr) || !IsWindow(window);
}

} // namespace

Desk::Desk(Report& report) : report_(report) {
    // Small, and without the status bar that is redrawn at every key: that is much quicker.
    constexpr int side = 240;
    int left = 0;
    for (const Notepad& notepad : notepads_) {
        SetWindowPos(notepad.window(), nullptr, std::exchange(left, side), 0, side, side, SWP_NOZORDER);
        ShowWindow(FindWindowExW(notepad.window(), nullptr, L"msctls_statusbar32", nullptr), SW_HIDE);
    }
    waitForCentre();
    residents_ = runningProcesses();
}

void Desk::press(int key) {
    report_.add(Count::events);
    sendKey(key);
    sendKey(key, KEYEVENTF_KEYUP);
}

// The centre asks which modifiers are down when the key reaches it.
void Desk::press(std::initializer_list<int> modifiers, int key) {
    settle();
    for (const int modifier : modifiers)
        sendKey(modifier);
    press(key);
    settle();
    releaseModifiers();
}

void Desk::type(std::string_view keys) {
    for (const char character : keys) {
        const SHORT key = VkKeyScanW(character);
        const bool shifted = HIBYTE(key) & 1;
        if (shifted)
            sendKey(VK_SHIFT);
        press(LOBYTE(key));
        if (shifted)
            sendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    }
}

void Desk::useMouse(HWND over, DWORD action) {
    mouse_event(action, 0, 0, 0, 0);
    drain(over, "the control centre");
}

// Null unless the window there is a target. The move may close a pop-up, or open a submenu.
HWND Desk::moveMouse(POINT point) {
    SetCursorPos(point.x, point.y);
    if (const HWND window = WindowFromPoint(point); isTarget(window))
        useMouse(window, MOUSEEVENTF_MOVE);
    const HWND window = WindowFromPoint(point);
    return isTarget(window) ? window : nullptr;
}

void Desk::click(POINT point, Button button) {
    if (const HWND window = moveMouse(point)) {
        report_.add(Count::events);
        useMouse(window, button == Button::left ? MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP
                                                : MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
    }
}

void Desk::drag(POINT from, POINT to) {
    if (const HWND window = moveMouse(from)) {
        report_.add(Count::events);
        useMouse(window, MOUSEEVENTF_LEFTDOWN);
        SetCursorPos(to.x, to.y);
        useMouse(window, MOUSEEVENTF_MOVE);
        useMouse(window, MOUSEEVENTF_LEFTUP);
    }
}

void Desk::switchApplication() {
    settle();
    report_.add(Count::events);
    front_ = 1 - front_;
    returnToApplication();
}

// Not the system's dialogs: chance is not to be let loose on files.
bool Desk::isTarget(HWND window) const {
    return GetWindowThreadProcessId(window, nullptr) == centreThread_ &&
           !isDialog(GetAncestor(window, GA_ROOT));
}

std::vector<HWND> Desk::targets() const {
    std::vector<HWND> shown;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(centreThread_, collect, reinterpret_cast<LPARAM>(&shown));
    std::erase_if(shown, [](HWND window) { return !IsWindowVisible(window) || isDialog(window); });
    return shown;
}

// A thread takes a sent message ahead of its input, but paints only when no input is left.
void Desk::drain(HWND window, const std::string& who) {
    constexpr RECT corner{0, 0, 1, 1};
    const DWORD start = GetTickCount();
    RedrawWindow(window, &corner, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    bool inTime = true;
    do {
        Sleep(pollMs);
        inTime = GetTickCount() - start < hangMs;
    } while (inTime && GetUpdateRect(window, nullptr, FALSE) && IsWindowVisible(window));
    if (!inTime || !answers(window))
        throw Breakdown(Count::hangs, who + " hangs");
}

void Desk::checkAlive() {
    if (!front().program().isRunning() || !back().program().isRunning())
        throw std::runtime_error("a Notepad has ended");
    if (DWORD code = 0; centre_ && GetExitCodeProcess(centre(), &code) && code != STILL_ACTIVE)
        throw Breakdown(Count::crashes, "the control centre has ended with code " + std::to_string(code));
}

void Desk::settle() {
    drain(front().window(), "the application");
    if (centre_ && !answers(centreWindow_))
        throw Breakdown(Count::hangs, "the control centre hangs");
    checkAlive();
}

void Desk::returnToApplication() {
    if (GetForegroundWindow() == front().window())
        return;
    if (!IsWindowEnabled(front().window()))
        closeMenusAndDialogs();
    activate(front().window());
    releaseModifiers();
}

void Desk::endOtherPrograms() {
    for (const DWORD id : runningProcesses()) {
        if (residents_.contains(id))
            continue;
        const OwnedHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (process && TerminateProcess(process.get(), 1)) {
            WaitForSingleObject(process.get(), hangMs);
            report_.add(Count::programsClosed);
        }
    }
}

// True when there were none.
bool Desk::closeMenusAndDialogs() {
    const std::vector<HWND> menus = visibleWindows(menuClass);
    const std::vector<HWND> dialogs = visibleWindows(WC_DIALOG);
    for (const HWND menu : menus)
        PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    for (const HWND dialog : dialogs)
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    return menus.empty() && dialogs.empty();
}

void Desk::tidy() {
    const auto isTidy = [&] {
        settle();
        endOtherPrograms();
        if (!closeMenusAndDialogs())
            return false;
        returnToApplication();
        releaseModifiers();
        if (!centre_ || shared_.ready)
            return true;
        press(VK_ESCAPE);
        return false;
    };
    if (!eventually(isTidy))
        throw Breakdown(Count::hangs, "a menu, a dialog or a pop-up does not close");
}

void Desk::killCentre() {
    TerminateProcess(centre(), 1);
    WaitForSingleObject(centre(), hangMs);
    centre_.reset();
}

void Desk::waitForCentre() {
    front().waitForCentre();
    DWORD id = 0;
    centreWindow_ = findCentre();
    centreThread_ = GetWindowThreadProcessId(centreWindow_, &id);
    centre_.reset(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
}

} // namespace kavel::soak
