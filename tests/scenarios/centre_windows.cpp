#include "tests/scenarios/centre_windows.h"

#include "support/protocol/centre_client.h"
#include "support/protocol/commands.h"
#include "support/win/registry.h"

#include <algorithm>
#include <stdexcept>

namespace kavel::test {
namespace {

constexpr int menuBorder = 3;

DWORD processOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

// The control centre's menus in sight, front to back. Another program may have one open meanwhile.
std::vector<HWND> centreMenus() {
    const DWORD centre = processOf(findCentre());
    std::vector<HWND> menus = visibleWindows(menuClass);
    std::erase_if(menus, [&](HWND menu) { return processOf(menu) != centre; });
    return menus;
}

// A menu of the control centre's that was not open before.
HWND newMenu(const std::vector<HWND>& before) {
    HWND opened = nullptr;
    const auto isOpen = [&] {
        for (const HWND menu : centreMenus()) {
            if (std::ranges::count(before, menu) == 0)
                return opened = menu, true;
        }
        return false;
    };
    if (!eventually(isOpen))
        throw std::runtime_error("the menu does not open");
    return opened;
}

} // namespace

Picture pictureOf(HWND window, RECT part) {
    const RECT place = screenRectOf(window);
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    const HDC screen = GetDC(nullptr);
    const OwnedBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
    const OwnedMemoryDc copy(CreateCompatibleDC(screen));
    SelectObject(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, width, height, screen, place.left + part.left, place.top + part.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    Picture picture;
    for (int i = 0; i < width * height; ++i)
        picture.push_back(GetPixel(copy.get(), i % width, i / width));
    return picture;
}

Picture pictureOf(HWND window) {
    return pictureOf(window, {0, 0, sizeOf(window).cx, sizeOf(window).cy});
}

SIZE sizeOf(HWND window) {
    const RECT place = screenRectOf(window);
    return {place.right - place.left, place.bottom - place.top};
}

bool settingBecomes(const char* name, int value) {
    return eventually([&] { return getRegInt(name, -1) == value; });
}

HWND shownPopup() {
    const HWND popup = waitForWindow(popupClass);
    SendMessageW(popup, WM_NULL, 0, 0);
    return popup;
}

bool popupCloses() {
    return eventually([] { return !isShown(popupClass); });
}

POINT middleOf(Bar button) {
    const SIZE bar = sizeOf(waitForWindow(toolbarClass));
    return {bar.cx * (2 * static_cast<int>(button) + 1) / (2 * static_cast<int>(Bar::count)), bar.cy / 2};
}

void clickBar(Bar button) {
    click(waitForWindow(toolbarClass), middleOf(button));
}

Menu::Menu() {
    const std::vector<HWND> before = centreMenus();
    click(waitForWindow(padWindowClass), Button::right);
    window_ = newMenu(before);
    rowHeight_ = (sizeOf(window_).cy - 2 * menuBorder) / static_cast<int>(Row::count);
}

POINT Menu::middleOfRow(int row) const {
    return {sizeOf(window_).cx / 2, menuBorder + row * rowHeight_ + rowHeight_ / 2};
}

Menu& Menu::enter(int row) {
    const std::vector<HWND> before = centreMenus();
    point(row);
    click(window_, middleOfRow(row));
    window_ = newMenu(before);
    return *this;
}

// A click counts for the row only once the menu follows the mouse, and has lit the row under it. A window
// that lies over the row for a while, such as another program's menu, takes the move instead, and the menu
// lights the row only when a move reaches it, so the mouse moves to the row again until it is lit.
void Menu::point(int row) const {
    const POINT middle = middleOfRow(row);
    const auto isLit = [&] {
        moveMouse(window_, middle);
        const int x = sizeOf(window_).cx - 2 * menuBorder;
        const COLORREF colour = pictureOf(window_, {x, middle.y, x + 1, middle.y + 1})[0];
        // in the flat look, menus have a colour of their own
        return colour == GetSysColor(COLOR_HIGHLIGHT) || colour == GetSysColor(COLOR_MENUHILIGHT);
    };
    if (!eventually(isLit))
        throw std::runtime_error("the menu does not light the row under the mouse");
}

std::string Menu::ticks() const {
    constexpr int tickWidth = 10;
    const auto hasInk = [&](int row, int left, int right) {
        const int y = middleOfRow(row).y;
        return std::ranges::any_of(pictureOf(window_, {left, y - 4, right, y + 4}),
                                   [](COLORREF color) { return GetRValue(color) < 100; });
    };
    const int rows = sizeOf(window_).cy / rowHeight_;
    const auto isPainted = [&] {
        const COLORREF paper =
            pictureOf(window_, {menuBorder, menuBorder, menuBorder + 1, menuBorder + 1})[0];
        return paper == GetSysColor(COLOR_MENU) &&
               hasInk(rows - 1, 2 * tickWidth, sizeOf(window_).cx - menuBorder);
    };
    if (!eventually(isPainted))
        throw std::runtime_error("the menu stays blank");
    std::string ticks;
    for (int row = 0; row < rows; ++row)
        ticks += hasInk(row, menuBorder, menuBorder + tickWidth) ? 'x' : '-';
    return ticks;
}

void Menu::choose(int row) const {
    point(row);
    click(window_, middleOfRow(row));
    if (!eventually([] { return centreMenus().empty(); }))
        throw std::runtime_error("the menu does not close");
}

} // namespace kavel::test
