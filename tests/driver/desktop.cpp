// Programs, windows and screenshots for the scenarios.
#include "tests/driver/desktop.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/win/code_page.h"
#include "support/win/dialog.h"
#include "support/win/shell.h"

#include <dlgs.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kavel::test {
namespace {

constexpr DWORD patienceMs = sizeof(void*) == 4 ? 180'000 : 30'000; // 32 bits may be emulated
constexpr DWORD pollMs = 10;

HWND waitFor(const std::function<HWND()>& find, std::wstring_view what) {
    HWND window = nullptr;
    if (!eventually([&] { return (window = find()) != nullptr; })) {
        screenshot("timed-out");
        throw std::runtime_error("no window appeared: " + narrow(what, CodePage::utf8));
    }
    return window;
}

std::wstring describe(const wchar_t* className, const wchar_t* title) {
    return std::wstring(className ? className : L"*") + L" " + (title ? title : L"*");
}

DWORD processIdOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

// Under the emulator, Wine's desktop process dies at its start and takes with it the X window that confines
// the mouse. A program that is told of that window later touches it, and is ended by Xlib.
void forgetClipWindow() {
    RemovePropW(GetDesktopWindow(), L"__wine_x11_clip_window");
}

HWND findControl(HWND parent, std::wstring_view start) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && textOf(child).starts_with(start))
            return child;
        if (const HWND deeper = findControl(child, start))
            return deeper;
    }
    return nullptr;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > patienceMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pollMs, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

std::string sandboxPath(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value)
        throw std::runtime_error("this must run under scripts/sandbox");
    std::string path = std::string("Z:") + value;
    std::ranges::replace(path, '/', '\\');
    return path;
}

Program::Program(const std::string& path, const std::string& arguments) {
    forgetClipWindow();
    process_ = startProgram(path, arguments);
    if (const DWORD error = GetLastError(); !process_)
        throw std::runtime_error("cannot start " + path + ": error " + std::to_string(error));
}

Program::~Program() {
    TerminateProcess(process(), 1);
    WaitForSingleObject(process(), patienceMs);
}

bool Program::isRunning() const {
    return WaitForSingleObject(process(), 0) == WAIT_TIMEOUT;
}

DWORD Program::exitCode() const {
    DWORD code = 0;
    if (!eventually([&] { return !isRunning(); }) || !GetExitCodeProcess(process(), &code))
        throw std::runtime_error("the program did not end");
    return code;
}

HWND Program::window(const wchar_t* className, const wchar_t* title) const {
    const auto find = [&] {
        const std::vector<HWND> windows = visibleWindows(className, title);
        const auto ours = std::ranges::find(windows, GetProcessId(process()), processIdOf);
        return ours == windows.end() ? nullptr : *ours;
    };
    return waitFor(find, describe(className, title));
}

void killOwnerOf(HWND window) {
    const OwnedHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processIdOf(window)));
    if (process && TerminateProcess(process.get(), 1))
        WaitForSingleObject(process.get(), patienceMs);
}

std::vector<HWND> visibleWindows(const wchar_t* className, const wchar_t* title) {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, className, title));) {
        const RECT rect = screenRectOf(window);
        if (IsWindowVisible(window) && !IsRectEmpty(&rect))
            windows.push_back(window);
    }
    return windows;
}

bool isShown(const wchar_t* className, const wchar_t* title) {
    return !visibleWindows(className, title).empty();
}

HWND waitForWindow(const wchar_t* className, const wchar_t* title) {
    const auto find = [&] {
        const std::vector<HWND> windows = visibleWindows(className, title);
        return windows.empty() ? nullptr : windows.front();
    };
    return waitFor(find, describe(className, title));
}

HWND controlWithText(HWND parent, std::wstring_view start) {
    return waitFor([&] { return findControl(parent, start); }, start);
}

bool isMessageBox(HWND dialog) {
    if (!GetDlgItem(dialog, messageBoxTextId))
        return false;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(control, className, std::size(className));
        const int id = GetDlgCtrlID(control);
        const bool answers = _wcsicmp(className, L"Button") == 0 && id >= IDOK && id <= IDCONTINUE;
        if (!answers && _wcsicmp(className, L"Static") != 0)
            return false;
    }
    return true;
}

void pushByMessage(HWND button) {
    PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

std::wstring answerBox(std::wstring_view start, int button) {
    const auto find = [&]() -> HWND {
        for (const HWND box : visibleWindows(WC_DIALOG)) {
            if (const HWND label = GetDlgItem(box, messageBoxTextId);
                label && textOf(label).starts_with(start))
                return box;
        }
        return nullptr;
    };
    const HWND box = waitFor(find, start);
    const std::wstring text = textOf(GetDlgItem(box, messageBoxTextId));
    pushByMessage(button ? GetDlgItem(box, button) : GetNextDlgTabItem(box, nullptr, FALSE));
    if (!eventually([&] { return !IsWindow(box); }))
        throw std::runtime_error("the message box does not close");
    return text;
}

void chooseFile(HWND owner, const std::string& path) {
    const auto find = [&]() -> HWND {
        const std::vector<HWND> dialogs = visibleWindows(WC_DIALOG);
        const auto owned =
            std::ranges::find(dialogs, owner, [](HWND dialog) { return GetWindow(dialog, GW_OWNER); });
        return owned == dialogs.end() ? nullptr : *owned;
    };
    const HWND dialog = waitFor(find, L"open file");
    const HWND name = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(widen(path, CodePage::system).c_str()));
    pushByMessage(GetDlgItem(dialog, IDOK));
    if (!eventually([&] { return !IsWindow(dialog); }))
        throw std::runtime_error("the dialog does not take " + path);
}

std::wstring textOf(HWND window) {
    return windowText(window);
}

RECT screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void screenshot(const std::string& name, HWND window) {
    Sleep(200); // nothing says when another process's drawing has reached the display
    const RECT area = screenRectOf(window ? window : GetDesktopWindow());
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = area.right - area.left;
    header.biHeight = area.bottom - area.top;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = (header.biWidth * 3 + 3) / 4 * 4 * header.biHeight;

    void* pixels = nullptr;
    const OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap)
        throw std::runtime_error("there is no window for the screenshot " + name);
    const OwnedMemoryDc copy(CreateCompatibleDC(nullptr));
    SelectObject(copy.get(), bitmap.get());
    const HDC screen = GetDC(nullptr);
    BitBlt(copy.get(), 0, 0, header.biWidth, header.biHeight, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);

    constexpr std::size_t pixelOffset = sizeof(BITMAPFILEHEADER) + sizeof header;
    ByteWriter out;
    out.text("BM");
    out.u32(pixelOffset + header.biSizeImage);
    out.zeros(4);
    out.u32(pixelOffset);
    out.bytes(std::as_bytes(std::span(&header, 1)));
    out.bytes({static_cast<const std::byte*>(pixels), header.biSizeImage});
    if (!replaceFile(joinPath(sandboxPath("KAVEL_SHOTS"), name + ".bmp"), out.take()))
        throw std::runtime_error("cannot save the screenshot " + name);
}

} // namespace kavel::test
