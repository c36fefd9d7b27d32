// Working the toolbar, the menus and the settings dialog as a person does, by where things are.
#pragma once

#include "tests/driver/typing.h"

namespace kavel::test {

inline constexpr wchar_t toolbarClass[] = L"KavelToolBar";
inline constexpr wchar_t menuClass[] = L"#32768";
inline constexpr wchar_t popupClass[] = L"KavelSubWnd";

// What the screen shows there, row by row.
using Picture = std::vector<COLORREF>;
Picture pictureOf(HWND window, RECT part);
Picture pictureOf(HWND window);
SIZE sizeOf(HWND window);

[[nodiscard]] bool settingBecomes(const char* name, int value);
// Waits for a pop-up, and until it has slid in.
HWND shownPopup();
[[nodiscard]] bool popupCloses();

enum class Bar { logo, menu, language, fullWidth, symbols, outputCode, syncTalk, speak, count };
POINT middleOf(Bar button);
void clickBar(Bar button);

// The rows of the main menu.
enum class Row {
    input,
    window,
    displayCode,
    output,
    learning,
    words,
    keyboard,
    toolbar,
    reminder,
    help,
    count
};

// The main menu, opened by a right click on the input line, or one of its submenus. A row is chosen once
// the menu has taken the mouse to it.
class Menu {
public:
    Menu();
    explicit Menu(Row submenu) : Menu() { enter(static_cast<int>(submenu)); }

    Menu& enter(int row);
    // A character for each row: 'x' where it has a check mark, else '-'.
    std::string ticks() const;
    void choose(int row) const;
    void choose(Row row) const { choose(static_cast<int>(row)); }

private:
    POINT middleOfRow(int row) const;
    void point(int row) const;

    HWND window_;
    int rowHeight_;
};

} // namespace kavel::test
