// The ink of every cell of the windows that show symbols side by side: each is to be as dark as the
// others of its row, and those that are alike in shape as large. And where the ink of a label stands in
// its frame and its cells.
#include "control/windows/keyboard/keyboard_keys.h"
#include "support/formats/symbol_table.h"
#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/scenarios/centre_windows.h"
#include "tests/support/test.h"

#include <algorithm>
#include <commctrl.h>
#include <sstream>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr wchar_t keyboardClass[] = L"KavelKeyboard";
constexpr wchar_t keyMapClass[] = L"KavelKeyMapping";

// How much a cell's ink stands out from its paper.
struct Ink {
    std::string name;
    int pixels = 0;
    double darkness = 0; // of its ink on the whole: 1 where it is as dark as can be over its paper
    double core = 0;     // of its darkest third: a glyph of grey strokes has no dark core
    RECT box{};

    int size() const { return std::max(box.right - box.left, box.bottom - box.top); }
};

double lightnessOf(COLORREF colour) {
    return (0.299 * GetRValue(colour) + 0.587 * GetGValue(colour) + 0.114 * GetBValue(colour)) / 255;
}

// The greys in which frames are drawn, which no text is.
bool isFrame(COLORREF colour) {
    return colour == RGB(0x82, 0x82, 0x82) || colour == RGB(0xC0, 0xC0, 0xC0);
}

// The cell is given in the picture's pixels.
Ink inkIn(const Picture& picture, LONG width, RECT cell, std::string name) {
    constexpr double leastDarkness = 0.25;
    double paper = 0;
    for (LONG y = cell.top; y < cell.bottom; ++y)
        for (LONG x = cell.left; x < cell.right; ++x)
            paper = std::max(paper, lightnessOf(picture.at(y * width + x)));
    Ink ink{std::move(name)};
    ink.box = {cell.right, cell.bottom, cell.left, cell.top};
    std::vector<double> darkness;
    for (LONG y = cell.top; y < cell.bottom; ++y) {
        for (LONG x = cell.left; x < cell.right; ++x) {
            const COLORREF colour = picture.at(y * width + x);
            const double dark = (paper - lightnessOf(colour)) / paper;
            if (dark < leastDarkness || isFrame(colour))
                continue;
            darkness.push_back(dark);
            ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y), std::max(ink.box.right, x + 1),
                       std::max(ink.box.bottom, y + 1)};
        }
    }
    ink.pixels = static_cast<int>(darkness.size());
    if (darkness.empty())
        return ink;
    std::ranges::sort(darkness, std::greater<>{});
    const std::size_t third = std::max<std::size_t>(darkness.size() / 3, 1);
    for (std::size_t i = 0; i < darkness.size(); ++i) {
        ink.darkness += darkness[i] / static_cast<double>(darkness.size());
        if (i < third)
            ink.core += darkness[i] / static_cast<double>(third);
    }
    return ink;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string described(const std::vector<Ink>& row) {
    std::ostringstream text;
    for (const Ink& ink : row)
        text << ink.name << " " << ink.pixels << "px " << static_cast<int>(100 * ink.darkness) << "/"
             << static_cast<int>(100 * ink.core) << "% " << ink.size() << "px; ";
    return text.str();
}

// Every cell of the row has ink, none much lighter than the others; and those of the row that are named
// in `alike`, being of one kind, are of one size. A glyph with antialiased strokes has a lighter edge
// than one of solid strokes, and one with thin strokes a lighter middle too.
void checkRow(const std::string& where, const std::vector<Ink>& row, std::string_view alike = {}) {
    constexpr double leastShare = 0.8;
    constexpr int sizeTolerance = 1;
    std::vector<double> darkness, size;
    for (const Ink& ink : row) {
        darkness.push_back(ink.darkness);
        if (alike.find(ink.name) != std::string_view::npos)
            size.push_back(ink.size());
    }
    INFO(where << ": " << described(row));
    for (const Ink& ink : row) {
        INFO(ink.name);
        CHECK(ink.pixels > 0);
        CHECK(ink.darkness >= leastShare * median(darkness));
        if (alike.find(ink.name) != std::string_view::npos)
            CHECK(std::abs(ink.size() - median(size)) <= sizeTolerance);
    }
}

// The strokes of every cell of a window are as dark at their core as those of the others: a row that is
// all grey stands out as much as a single cell.
void checkCores(const std::string& where, const std::vector<Ink>& inks) {
    constexpr double leastShare = 0.8;
    std::vector<double> core;
    for (const Ink& ink : inks)
        core.push_back(ink.core);
    INFO(where);
    for (const Ink& ink : inks) {
        INFO(ink.name << " " << static_cast<int>(100 * ink.core) << "%");
        CHECK(ink.core >= leastShare * median(core));
    }
}

// A grid of equal cells.
struct Grid {
    int left, top, cellWidth, cellHeight;

    RECT cell(int column, int row, int columns = 1, int inset = 0) const {
        return {left + column * cellWidth + inset, top + row * cellHeight + inset,
                left + (column + columns) * cellWidth - inset, top + (row + 1) * cellHeight - inset};
    }
};

// The centre answers a command only when it has finished with what came before.
HWND settled(const wchar_t* className) {
    waitForWindow(className);
    askStatus();
    return waitForWindow(className);
}

// Waits until the window shows another picture than the one before.
Picture changed(HWND window, const Picture& before) {
    Picture now;
    REQUIRE(eventually([&] { return (now = pictureOf(window)) != before; }));
    return now;
}

std::vector<std::string> symbolsOn(const SymbolCategory& page) {
    std::vector<std::string> symbols;
    for (const Big5Char symbol : shownSymbols(page))
        symbols.push_back(symbol.text());
    return symbols;
}

// Symbols of one kind, and so of one size.
constexpr std::string_view arrows = "←→↑↓";

} // namespace

TEST_CASE("every symbol of the symbol pages is as dark as its row, and arrows and lines as large") {
    const SymbolTable table = SymbolTable::parse(fileText(getAppFullPath(SymbolTable::fileName)));
    const Typist notepad;
    type("su3");
    REQUIRE(lineBecomes("你"));
    press({VK_CONTROL, '7'}); // with no frequent symbols yet, the pages
    const HWND pages = settled(popupClass);
    const SIZE size = sizeOf(pages);
    // 52 columns, and ten rows of which the last, the buttons', is 10 pixels higher
    constexpr int columns = 52;
    constexpr int rows = 10;
    const int border = (size.cx - size.cx / columns * columns) / 2;
    const Grid grid{border, border, size.cx / columns, (size.cy - 2 * border - 10) / rows};
    const auto itemCell = [&](int item, int row) {
        // Within the frame of a key, but with the whole height of a line, which a low line reaches.
        RECT cell = grid.cell(16 + 4 * item + item / 4 * 2, row, 4);
        InflateRect(&cell, -3, -1);
        return cell;
    };

    Picture picture = pictureOf(pages);
    std::vector<Ink> all;
    for (std::size_t page = 0; page < table.categories.size(); ++page) {
        const SymbolCategory& category = table.categories[page];
        const std::vector<std::string> symbols = symbolsOn(category);
        if (page > 0) {
            press(VK_DOWN);
            picture = changed(pages, picture);
        }
        if (symbols.empty() || category.name.starts_with("日文"))
            continue; // the kana are drawn in the face of any other text
        screenshot("ink-symbols-" + std::to_string(page + 1), pages);
        const int row = 1 + static_cast<int>(page % 8);
        for (std::size_t first = 0; first < symbols.size(); first += 8) {
            if (first > 0) {
                press(VK_RIGHT);
                picture = changed(pages, picture);
            }
            std::vector<Ink> inks;
            for (std::size_t item = 0; item < 8 && first + item < symbols.size(); ++item)
                inks.push_back(
                    inkIn(picture, size.cx, itemCell(static_cast<int>(item), row), symbols[first + item]));
            checkRow(category.name, inks, arrows);
            all.insert(all.end(), inks.begin(), inks.end());
        }
    }
    checkCores("the symbol pages", all);
}

TEST_CASE("the symbols that a key offers are as dark as one another") {
    const Typist notepad;
    press({VK_SHIFT, VK_OEM_COMMA});
    REQUIRE(lineBecomes("，"));
    press(VK_DOWN);
    const HWND picker = settled(popupClass);
    screenshot("ink-picker", picker);
    const SIZE size = sizeOf(picker);
    constexpr int columns = 18;
    const int border = (size.cx - size.cx / columns * columns) / 2;
    const Grid grid{border, border, size.cx / columns, (size.cy - 2 * border) / 2};
    const Picture picture = pictureOf(picker);
    std::vector<Ink> inks;
    for (int cell = 0; cell < 8; ++cell) {
        // Right of the cell's key, and within its frame. The key's digit takes a column, a blank the next.
        constexpr int inset = 2;
        RECT area = grid.cell(cell % 4 * 4 + 1, cell / 4, 3, inset);
        area.left += grid.cellWidth / 2;
        const Ink ink = inkIn(picture, size.cx, area, "cell " + std::to_string(cell + 1));
        if (ink.pixels > 0)
            inks.push_back(ink);
    }
    REQUIRE(inks.size() >= 4); // ，〈《＜ at least
    checkRow("the symbol picker", inks);
    checkCores("the symbol picker", inks);
}

TEST_CASE("the caps of the smallest keyboard are as dark as one another") {
    const Typist notepad({{"Large", 1}, {"KBMode", 0}});
    const HWND keyboard = settled(keyboardClass);
    screenshot("ink-keyboard", keyboard);
    const SIZE size = sizeOf(keyboard);
    const int border = (size.cx - size.cx / keyboardColumns * keyboardColumns) / 2;
    const Grid grid{border, border, size.cx / keyboardColumns, (size.cy - 2 * border) / keyboardRows};
    const Picture picture = pictureOf(keyboard);
    std::vector<Ink> all;
    for (int row = 0; row < 4; ++row) {
        std::vector<Ink> inks;
        for (const ScreenKey& key : englishKeys()) {
            constexpr int inset = 4; // within the frame of the cap, and its rounded corners
            if (key.row != row || key.columns != 2)
                continue;
            const Ink ink = inkIn(picture, size.cx, grid.cell(key.column, key.row, key.columns, inset),
                                  "the key of " + key.label);
            if (ink.pixels > 0)
                inks.push_back(ink);
        }
        checkRow("row " + std::to_string(row), inks);
        all.insert(all.end(), inks.begin(), inks.end());
    }
    checkCores("the keyboard", all);
}

TEST_CASE("a tone mark in the key-mapping window stands level with the symbols before it") {
    const Typist notepad;
    type("j3"); // 五, of one symbol and the third tone
    REQUIRE(lineBecomes("五"));
    press({VK_CONTROL, VK_MENU, 'M'}); // until a key map is chosen, the first press chooses none
    REQUIRE(eventually([] { return getRegInt("MapID", -1) == 0 && sendCommand(Command::ignored); }));
    press({VK_CONTROL, VK_MENU, 'M'});
    REQUIRE(eventually([] { return getRegInt("MapID", 0) == 1 && sendCommand(Command::ignored); }));
    const HWND keyMap = settled(keyMapClass);
    screenshot("ink-key-map", keyMap);
    const SIZE size = sizeOf(keyMap);
    constexpr int cells = 4;
    const int border = (size.cx - size.cx / cells * cells) / 2;
    const Grid grid{border, border, size.cx / cells, size.cy - 2 * border};
    const Picture picture = pictureOf(keyMap);
    constexpr int inset = 2;
    const Ink symbol = inkIn(picture, size.cx, grid.cell(0, 0, 1, inset), "ㄨ");
    const Ink tone = inkIn(picture, size.cx, grid.cell(1, 0, 1, inset), "ˇ");
    checkRow("the key map", {symbol, tone});
    checkCores("the key map", {symbol, tone});
    const auto middle = [](const Ink& ink) { return (ink.box.top + ink.box.bottom) / 2; };
    INFO(described({symbol, tone}));
    CHECK(std::abs(middle(tone) - middle(symbol)) <= 2);
    CHECK(tone.box.bottom - tone.box.top >= (symbol.box.bottom - symbol.box.top) / 4);
}

namespace {

// The rectangle of a cell of another program's list, in its client area.
RECT subItemRect(HWND list, int item, int column) {
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    const OwnedHandle process(
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
    REQUIRE(process);
    void* remote = VirtualAllocEx(process.get(), nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    REQUIRE(remote);
    RECT rect{LVIR_BOUNDS, column, 0, 0};
    WriteProcessMemory(process.get(), remote, &rect, sizeof rect, nullptr);
    SendMessageW(list, LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process.get(), remote, &rect, sizeof rect, nullptr);
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    return rect;
}

} // namespace

TEST_CASE("the symbols of the symbol editor are as dark as one another, and its arrows as large") {
    const std::string path = getAppFullPath(SymbolTable::fileName);
    const std::string installed = fileText(path);
    const std::vector<std::string> lines = {"框線 ┌┬┐├┼┤└┴┘─│", "箭號 ←→↑↓", "數學 ＋－×÷±＝≠≒",
                                            "括號 〈《，＜「」（）"};
    std::string table;
    for (const std::string& line : lines)
        table += line + "\r\n";
    writeText(path, table);
    const Program editor(getAppFullPath("Utils\\charpalette.exe"));
    const HWND form = editor.window(nullptr, L"符號字集管理");
    const HWND list = FindWindowExW(form, nullptr, WC_LISTVIEW, nullptr);
    REQUIRE(eventually([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == std::ssize(lines); }));
    screenshot("ink-charpalette", list);
    const RECT place = screenRectOf(list);
    POINT client{};
    ClientToScreen(list, &client);
    const SIZE size = sizeOf(list);
    const Picture picture = pictureOf(list);
    constexpr int firstSymbolColumn = 2;
    std::vector<Ink> all;
    for (int row = 0; row < std::ssize(lines); ++row) {
        const std::string name = lines[row].substr(0, lines[row].find(' '));
        const std::string text = lines[row].substr(name.size() + 1);
        const std::vector<std::string_view> symbols = splitChars(text);
        std::vector<Ink> inks;
        for (int column = 0; column < std::ssize(symbols); ++column) {
            RECT cell = subItemRect(list, row, firstSymbolColumn + column);
            OffsetRect(&cell, client.x - place.left, client.y - place.top);
            InflateRect(&cell, -2, -1); // off the grid lines
            inks.push_back(inkIn(picture, size.cx, cell, std::string(symbols[column])));
        }
        checkRow(name, inks, arrows);
        all.insert(all.end(), inks.begin(), inks.end());
    }
    checkCores("the symbol editor", all);
    PostMessageW(form, WM_CLOSE, 0, 0);
    editor.exitCode();
    writeText(path, installed);
}

namespace {

// Ink of the text, and not the grey of a frame.
bool isInk(COLORREF colour) {
    return !isFrame(colour) && GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 0x60;
}

bool isShadow(COLORREF colour) {
    return colour == RGB(0x82, 0x82, 0x82);
}

bool isSilver(COLORREF colour) {
    return colour == RGB(0xC0, 0xC0, 0xC0);
}

// The columns within the band that have ink, in runs side by side.
struct Span {
    int left, right; // the right one past the last

    int width() const { return right - left; }
    double middle() const { return (left + right) / 2.0; }
};

std::vector<Span> inkSpans(const Picture& picture, LONG width, RECT band) {
    std::vector<Span> spans;
    for (LONG x = band.left; x < band.right; ++x) {
        bool inked = false;
        for (LONG y = band.top; y < band.bottom && !inked; ++y)
            inked = isInk(picture.at(y * width + x));
        if (!inked)
            continue;
        if (!spans.empty() && spans.back().right == x)
            ++spans.back().right;
        else
            spans.push_back({static_cast<int>(x), static_cast<int>(x) + 1});
    }
    return spans;
}

// How much paper a tab that is not raised leaves between its label and its frame, in pixels: at the left
// and the right, the frame's inner line is the column inside the shadow's grey on the left and the column
// of silver on the right; at the top, the line under the row of the shadow's grey.
struct TabRoom {
    int left, right, top;
};

TabRoom roomInFirstTab(const Picture& picture, LONG width, RECT band) {
    // The pixels of the colour within a rectangle, and whether they make nearly the whole of it.
    const auto count = [&](RECT area, bool (*wanted)(COLORREF)) {
        int found = 0;
        for (LONG y = area.top; y < area.bottom; ++y)
            for (LONG x = area.left; x < area.right; ++x)
                found += wanted(picture.at(y * width + x)) ? 1 : 0;
        return found;
    };
    const auto isWhole = [&](RECT area, bool (*wanted)(COLORREF)) {
        const int pixels = (area.right - area.left) * (area.bottom - area.top);
        return pixels > 0 && 10 * count(area, wanted) >= 9 * pixels;
    };
    const auto column = [&](LONG x, LONG from, LONG to) { return RECT{x, from, x + 1, to}; };
    const auto row = [&](LONG y, LONG from, LONG to) { return RECT{from, y, to, y + 1}; };
    // Below its slanted corners, its sides are whole.
    constexpr LONG slant = 4;
    const LONG sidesFrom = band.top + 2 * slant;
    LONG left = band.left;
    while (left < band.right && !isWhole(column(left, sidesFrom, band.bottom), isShadow))
        ++left;
    LONG right = left + 1;
    while (right < band.right && !isWhole(column(right, sidesFrom, band.bottom), isSilver))
        ++right;
    LONG top = band.top;
    while (top < band.bottom && !isWhole(row(top, left + slant, right - slant), isShadow))
        ++top;
    // The label's ends, found below the corners.
    LONG labelLeft = left + 2;
    while (labelLeft < right && count(column(labelLeft, top + slant + 1, band.bottom), isInk) == 0)
        ++labelLeft;
    LONG labelRight = right;
    while (labelRight > labelLeft && count(column(labelRight - 1, top + slant + 1, band.bottom), isInk) == 0)
        --labelRight;
    LONG labelTop = top + 1;
    while (labelTop < band.bottom && count(row(labelTop, labelLeft, labelRight), isInk) == 0)
        ++labelTop;
    return {static_cast<int>(labelLeft - (left + 2)), static_cast<int>(right - labelRight),
            static_cast<int>(labelTop - (top + 2))};
}

} // namespace

TEST_CASE("the settings' tab keeps its label clear of its frame, and a full-width letter fills its cell") {
    const Typist notepad;
    Menu().choose(Row::window);
    const HWND dialog = shownPopup();
    screenshot("ink-settings", dialog);
    const SIZE size = sizeOf(dialog);
    // 60 columns, and 21 rows with the title's; the border is 10 pixels high
    constexpr int columns = 60;
    constexpr int border = 10;
    const Grid grid{(size.cx - size.cx / columns * columns) / 2, border, size.cx / columns,
                    (size.cy - 2 * border) / 21};
    const Picture picture = pictureOf(dialog);

    // The first tab is not raised, and stands in the left half of the row under the title.
    RECT band = grid.cell(0, 1, columns / 2);
    band.bottom -= 2; // above the page's frame
    const TabRoom room = roomInFirstTab(picture, size.cx, band);
    INFO("paper round the first tab's label: " << room.left << " px at the left, " << room.right
                                               << " at the right, " << room.top << " at the top");
    constexpr int leastRoomAtTheSides = 4, leastRoomAtTheTop = 1;
    CHECK(room.left >= leastRoomAtTheSides);
    CHECK(room.right >= leastRoomAtTheSides);
    CHECK(room.top >= leastRoomAtTheTop);

    // The label "３Ｄ漸層" from column 18 of row 10: the digit and the letter are of the width of the
    // ideographs beside them, each in a cell as wide as theirs.
    const RECT label = grid.cell(18, 11, 10);
    const std::vector<Span> spans = inkSpans(picture, size.cx, label);
    const int fullCell = 2 * grid.cellWidth;
    std::ostringstream seen;
    for (const Span& span : spans)
        seen << span.left << "-" << span.right << " ";
    INFO("the ink of the check box's label in the columns " << seen.str() << "in cells of " << fullCell
                                                            << " px from " << label.left + 1);
    REQUIRE(spans.size() >= 3);
    for (const int index : {0, 1}) {
        const Span ink = spans[index];
        CAPTURE(index);
        CHECK(2 * ink.width() > fullCell);
        CHECK(std::abs(ink.middle() - (label.left + 1 + (index + 0.5) * fullCell)) <= 2);
    }
}
