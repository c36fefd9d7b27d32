// The last-words window. It needs none of the tables, fonts and windows whose failure it reports.
#include "control/app/last_words.h"

#include "control/app/settings.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/module.h"
#include "support/win/shell.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr wchar_t className[] = L"DebugWndV1.0";
constexpr UINT_PTR quitTimer = 20;
constexpr UINT shownMs = 2000;
constexpr int byteWidth = 10;
constexpr int lineHeight = 15;
constexpr int margin = 8;
constexpr int failedStart = -1;

std::optional<std::string> lastWords;

void paint(HWND window) {
    const OwnedFont font(CreateFontW(-(lineHeight - 1), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                     CHINESEBIG5_CHARSET, 0, 0, 0, 0, nullptr));
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(window, &painting);
    const HGDIOBJ previous = SelectObject(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    RECT band;
    GetClientRect(window, &band);
    band.top = margin;
    band.bottom = margin + lineHeight;
    for (const std::string_view line : splitLines(*lastWords)) {
        DrawTextW(dc, widen(line).c_str(), -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        OffsetRect(&band, 0, lineHeight);
    }
    SelectObject(dc, previous);
    EndPaint(window, &painting);
}

} // namespace

KAVEL_EXPORT LRESULT CALLBACK dbgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        guarded([&] { paint(window); });
    } else if (message == WM_TIMER && wParam == quitTimer) {
        DestroyWindow(window);
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void showMessageAndQuit(std::string_view text) {
    if (lastWords)
        return;
    lastWords = text;
    setting::AppRunning.set(failedStart);

    const std::vector<std::string_view> lines = splitLines(text);
    RECT frame{0, 0, 0, lineHeight * static_cast<int>(lines.size()) + 2 * margin};
    for (const std::string_view line : lines)
        frame.right = std::max<LONG>(frame.right, byteWidth * static_cast<int>(line.size()));
    constexpr DWORD style = WS_POPUP | WS_BORDER;
    constexpr DWORD extendedStyle =
        WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    WNDCLASSW windowClass = plainWindowClass(className);
    windowClass.lpfnWndProc = dbgWndProc;
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(
        extendedStyle, className, widen(text).c_str(), style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, thisModule(), nullptr);
    if (!window || !SetTimer(window, quitTimer, shownMs, nullptr))
        return PostQuitMessage(0);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(window);
}

bool isQuitting() {
    return lastWords.has_value();
}

} // namespace kavel
