// The window procedures, and their registration.
#include "ime/window_classes.h"

#include "ime/resource.h"
#include "ime/ui_window.h"
#include "support/win/module.h"

using namespace kavel;
using ime::UiWindow;

KAVEL_EXPORT LRESULT CALLBACK UIWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded(0, [&] { return UiWindow::dispatch(window, message, wParam, lParam); });
}

KAVEL_EXPORT LRESULT CALLBACK StatusWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (message == WM_IME_NOTIFY)
        return 0;
    if (UiWindow* const owner = message == WM_DESTROY ? UiWindow::ownerOf(window) : nullptr)
        owner->forget(window);
    return DefWindowProcW(window, message, wParam, lParam);
}

KAVEL_EXPORT LRESULT CALLBACK dbgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace kavel::ime {
namespace {

constexpr int maxClassName = 16; // with its NUL: all the room that IMM32 has
constexpr int smallIconSize = 16;

LRESULT CALLBACK compWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_IME_NOTIFY)
        return StatusWndProc(window, message, wParam, lParam);
    if (UiWindow* const owner = wParam == IMN_SETCOMPOSITIONWINDOW ? UiWindow::ownerOf(window) : nullptr)
        guarded([&] { owner->reportCaret(); });
    return 1;
}

struct WindowClass {
    UINT nameId;
    WNDPROC procedure;
};
constexpr WindowClass windowClasses[] = {
    {IDS_UI_CLASS, UIWndProc}, {IDS_COMP_CLASS, compWndProc}, {IDS_STATUS_CLASS, StatusWndProc}};

HICON loadIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(thisModule(), MAKEINTRESOURCEW(IDI_IME), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// False when the class is not registered.
bool findClass(const std::wstring& name, WNDCLASSEXW& description) {
    description.cbSize = sizeof description;
    return GetClassInfoExW(thisModule(), name.c_str(), &description);
}

} // namespace

std::wstring className(UINT stringId) {
    wchar_t name[maxClassName];
    return {name, static_cast<std::size_t>(LoadStringW(thisModule(), stringId, name, maxClassName))};
}

void registerWindowClasses() {
    for (const auto& [nameId, procedure] : windowClasses) {
        const std::wstring name = className(nameId);
        WNDCLASSEXW description{};
        if (findClass(name, description))
            continue;
        description.lpszClassName = name.c_str();
        description.lpfnWndProc = procedure;
        description.hInstance = thisModule();
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        if (nameId == IDS_UI_CLASS) {
            description.style = CS_IME;
            description.cbWndExtra = IMMGWLP_PRIVATE + sizeof(LONG_PTR);
            description.hIcon = loadIcon(GetSystemMetrics(SM_CXICON));
            description.hIconSm = loadIcon(smallIconSize);
            description.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        } else {
            description.style = CS_IME | CS_VREDRAW | CS_HREDRAW;
            description.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
        }
        RegisterClassExW(&description);
    }
}

void unregisterWindowClasses() {
    for (const WindowClass& windowClass : windowClasses) {
        const std::wstring name = className(windowClass.nameId);
        WNDCLASSEXW description{};
        if (findClass(name, description) && UnregisterClassW(name.c_str(), thisModule()) &&
            description.hIcon) {
            DestroyIcon(description.hIcon);
            DestroyIcon(description.hIconSm);
        }
    }
}

} // namespace kavel::ime
