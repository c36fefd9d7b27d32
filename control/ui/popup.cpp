// The pool of pop-up windows.
#include "control/ui/popup.h"

#include "control/ui/host.h"
#include "control/ui/wnd_table.h"

#include <array>

KAVEL_EXPORT LRESULT CALLBACK popWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr WndClass popupClass{L"KavelSubWnd", L"KavelSubsWnd", popWndProc};
constexpr std::size_t poolSize = 7;
constexpr DWORD longestSlideMs = 150;

struct Pool {
    std::array<OwnedWindow, poolSize> windows;
    std::vector<popBase*> open; // oldest first
    Point mouseAtOpening;
};

// Never destroyed, because pop-ups that are static objects leave it when the program ends.
Pool& pool = *new Pool;

HWND findFreeSubWndSlot() {
    for (const OwnedWindow& window : pool.windows)
        if (IsWindow(window.get()) && std::ranges::count(pool.open, window.get(), &popBase::getHwnd) == 0)
            return window.get();
    return nullptr;
}

void raiseInputAndToolbar() {
    for (const WndId id : {WndId::input, WndId::toolbar})
        if (wndBase* window = findShownWnd(id))
            window->raise();
}

} // namespace

subBase::subBase(const WndClass& windowClass) : codBase(windowClass) {}

bool subBase::onKey(std::uint16_t key) {
    if (key != keycode::escape)
        return false;
    close();
    return true;
}

void subBase::slideIn(Slide slide) {
    setVisible(true);
    recalcLayout();
    fitToScreen();
    // The application may be waiting for its hot key, so a slow display gets a shorter slide.
    const DWORD start = GetTickCount();
    for (guiBase animation(getWindowRect(), slide); GetTickCount() - start < longestSlideMs;) {
        animation.step();
        if (animation.isDone() || getClientSize().isEmpty())
            break;
        showPart(animation.revealed());
    }
    setWindowPos();
}

popBase::popBase() : subBase(popupClass) {}

popBase::~popBase() {
    leavePool();
}

bool popBase::open(Slide slide) {
    if (isOpen())
        return true;
    uiHost().syncTalk(); // first, as it may make the pool anew
    const HWND window = findFreeSubWndSlot();
    if (!window)
        return false;
    attach(window);
    setVisible(true);
    pool.open.push_back(this);
    pool.mouseAtOpening = cursorPosition();
    uiHost().popupOpened(window);

    slideIn(slide);
    return true;
}

void popBase::close() {
    leavePool();
}

void popBase::leavePool() {
    if (std::erase(pool.open, this) == 0)
        return;
    setVisible(false);
    if (const HWND window = getHwnd()) {
        detach();
        ShowWindow(window, SW_HIDE);
    }
    uiHost().popupClosed();
    if (pool.open.empty())
        raiseInputAndToolbar();
}

// The right button closes a pop-up, before any of its controls could take it for a click.
bool popBase::onMouseHook(const MouseEvent& event) {
    if (event.action != MouseAction::rightDown && event.action != MouseAction::rightUp)
        return subBase::onMouseHook(event);
    if (event.action == MouseAction::rightUp)
        close();
    return true;
}

std::optional<LRESULT> popBase::onMessage(UINT message, WPARAM, LPARAM) {
    // Windows reports a move whenever a window appears, though the mouse has not stirred.
    if (message == WM_MOUSEMOVE && cursorPosition() != pool.mouseAtOpening)
        closeSubWndsAbove(getHwnd());
    if (message == WM_DESTROY) { // along with the pool's owner
        close();
        return 0;
    }
    return std::nullopt;
}

bool createSubWndPool(HWND owner) {
    destroySubWndPool();
    return std::ranges::all_of(pool.windows, [&](OwnedWindow& window) {
        window = createTopmost(popupClass, owner);
        return window != nullptr;
    });
}

void destroySubWndPool() {
    closeAllSubWnds();
    pool.windows = {};
}

popBase* topSubWnd() {
    return pool.open.empty() ? nullptr : pool.open.back();
}

bool closeAllSubWnds() {
    const bool wasAnyOpen = !isSubWndPoolEmpty();
    closeSubWndsAbove(nullptr);
    return wasAnyOpen;
}

void closeSubWndsAbove(HWND window) {
    // Counted, in case a pop-up opens another as it closes.
    for (std::size_t left = pool.open.size(); left > 0 && topSubWnd() && topSubWnd()->getHwnd() != window;
         --left)
        topSubWnd()->close();
}

void raiseSubWnds() {
    for (popBase* popup : pool.open)
        popup->raise();
}

void raiseInputWindows() {
    raiseInputAndToolbar();
    raiseSubWnds();
}

} // namespace kavel
