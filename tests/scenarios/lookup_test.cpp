// The lookup lists, the idiom window, the key-mapping window and the reading list, while typing into Notepad.
#include "support/protocol/centre_client.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr wchar_t popupClass[] = L"KavelSubWnd";
constexpr wchar_t idiomClass[] = L"KavelIdiomWnd";
constexpr wchar_t keyMapClass[] = L"KavelKeyMapping";

// Clicks in a window by its character cells. A negative row is one of the buttons below a lookup list's
// rows, counted from the bottom; each is higher than a cell, and the lowest stands over a margin.
void clickCell(HWND window, int column, int row) {
    constexpr POINT cell{8, 20};
    constexpr int frame = 4;
    constexpr int buttonPitch = cell.y + 6;
    constexpr int buttonMargin = 4;
    const RECT rect = screenRectOf(window);
    const int y =
        row < 0 ? rect.bottom - rect.top - frame - buttonMargin + (row + 1) * buttonPitch - buttonPitch / 2
                : frame + row * cell.y + cell.y / 2;
    click(window, {frame + column * cell.x + cell.x / 2, y});
}

HWND openList() {
    press(VK_UP);
    return waitForWindow(popupClass);
}

bool closes(const wchar_t* windowClass) {
    return eventually([&] { return !isShown(windowClass); });
}

void pressAll(std::initializer_list<int> keys) {
    for (const int key : keys)
        press(key);
}

// Commits the line.
void expectLine(const Notepad& notepad, std::wstring_view expected) {
    type("\n");
    CHECK(notepad.textOnceItIs(expected) == std::wstring(expected));
    CHECK(GetForegroundWindow() == notepad.window());
    notepad.clear();
}

std::vector<COLORREF> pictureOf(const wchar_t* windowClass) {
    const RECT rect = screenRectOf(waitForWindow(windowClass));
    const HDC screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; y += 3)
        for (int x = rect.left; x < rect.right; x += 3)
            pixels.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The rows at the bottom of the window, frame and all, that are clear of the buttons' black edges.
int clearRowsAtBottom(HWND window) {
    const RECT rect = screenRectOf(window);
    const HDC screen = GetDC(nullptr);
    int clear = 0;
    for (int y = rect.bottom - 1; y > rect.top; --y, ++clear)
        for (int x = rect.left; x < rect.right; ++x)
            if (GetPixel(screen, x, y) == RGB(0, 0, 0)) {
                ReleaseDC(nullptr, screen);
                return clear;
            }
    ReleaseDC(nullptr, screen);
    return clear;
}

} // namespace

TEST_CASE("the near-sound list pages, scrolls and replaces the character, by keys and by clicks") {
    const Typist notepad;
    type("ji3g4");
    const HWND shown = openList();
    screenshot("lookup-near-sound", shown);
    CHECK(clearRowsAtBottom(shown) >= 6); // the buttons keep off the window's edge
    pressAll({VK_DOWN, '1'});
    expectLine(notepad, L"我四");

    type("g4g4");
    press(VK_HOME);
    openList();
    pressAll({VK_NEXT, 'A', VK_END, VK_UP, VK_RIGHT, VK_LEFT, '3'});
    expectLine(notepad, L"思事");

    type("g4");
    const HWND list = openList();
    clickCell(list, 40, -1); // 下頁
    clickCell(list, 34, -1); // 上頁
    clickCell(list, 17, 5);
    REQUIRE(closes(popupClass));
    expectLine(notepad, L"時");

    type("su3<");
    openList();
    type("2");
    expectLine(notepad, L"你、");
}

TEST_CASE("the near-code list offers what begins and ends with the same radicals") {
    const Typist notepad({{"ImeID", 3}});
    type("vnd ");
    openList();
    type("3");
    expectLine(notepad, L"孥");

    type("onf ,");
    openList();
    type("2");
    expectLine(notepad, L"你、");
}

TEST_CASE("the stroke list takes the place of the near-sound list, and follows the chosen base") {
    const Typist notepad({{"MapID", 1}});
    type("g4");
    clickCell(openList(), 13, -1); // 部首查詢
    REQUIRE(eventually([] { return getRegInt("Parloon", 0) == 1; }));
    CHECK(closes(keyMapClass));
    type("1");
    expectLine(notepad, L"士");

    type("g4");
    const HWND list = openList();
    screenshot("lookup-strokes", list);
    CHECK(clearRowsAtBottom(list) >= 6);
    clickCell(list, 28, -1); // 標準字庫, which has no character of seven strokes
    REQUIRE(eventually([] { return getRegInt("QuillonFilter", 1) == 0; }));
    clickCell(list, 17, 5);
    clickCell(list, 28, -2); // 取消: a click on a character leaves this list open
    REQUIRE(closes(popupClass));
    expectLine(notepad, L"事");

    parkMouse();
    type("g4");
    openList();
    press({VK_CONTROL, VK_UP});
    CHECK(eventually([] { return getRegInt("Parloon", 1) == 0; }));
    type("2");
    expectLine(notepad, L"市");
}

TEST_CASE("the idiom window completes an idiom once, wherever its first character stands") {
    const Typist notepad({{"IdiomW", 1}});
    type("ji3u ");
    screenshot("lookup-idioms", waitForWindow(idiomClass));
    type("#");
    expectLine(notepad, L"我一心一意");

    type("u cl3b"); // with a syllable begun, nothing is offered
    REQUIRE(closes(idiomClass));
    pressAll({VK_ESCAPE, VK_HOME});
    waitForWindow(idiomClass);
    REQUIRE(sendCommand(Command::ignored));
    const std::vector<COLORREF> unscrolled = pictureOf(idiomClass);
    press({VK_SHIFT, VK_DOWN});
    CHECK(eventually([&] { return pictureOf(idiomClass) != unscrolled; }));
    type("!");
    expectLine(notepad, L"一天到晚好");
    CHECK(closes(idiomClass));

    type("u ");
    clickCell(waitForWindow(idiomClass), 6, 3);
    REQUIRE(closes(idiomClass));
    expectLine(notepad, L"一心一意");

    press({VK_CONTROL, VK_MENU, 'Q'});
    CHECK(eventually([] { return getRegInt("IdiomW", 1) == 0; }));
    type("u #");
    expectLine(notepad, L"一＃");
}

TEST_CASE("the simple pad adds only the rest of an idiom") {
    const Typist notepad({{"Expert", 0}, {"IdiomW", 1}});
    type("u 1#");
    CHECK(notepad.textOnceItIs(L"一心一意") == L"一心一意");
}

TEST_CASE("the key-mapping window shows each kind of code, for the character at the cursor") {
    const Typist notepad;
    type("vul3g/ ");
    // Until a key map is chosen, the first press chooses none.
    press({VK_CONTROL, VK_MENU, 'M'});
    REQUIRE(eventually([] { return getRegInt("MapID", -1) == 0 && sendCommand(Command::ignored); }));
    CHECK(closes(keyMapClass));
    std::vector<std::vector<COLORREF>> seen;
    const auto showsSomethingNew = [&] {
        REQUIRE(eventually([&] { return std::ranges::count(seen, pictureOf(keyMapClass)) == 0; }));
        seen.push_back(pictureOf(keyMapClass));
    };
    for (int mapId = 1; mapId <= 5; ++mapId) {
        INFO(mapId);
        press(VK_HOME);
        press({VK_CONTROL, VK_MENU, 'M'});
        REQUIRE(eventually([&] { return getRegInt("MapID", 0) == mapId && sendCommand(Command::ignored); }));
        showsSomethingNew();
        screenshot("lookup-key-map-" + std::to_string(mapId), waitForWindow(keyMapClass));
    }
    press(VK_END);
    showsSomethingNew();
    press({VK_CONTROL, VK_MENU, 'M'});
    CHECK(closes(keyMapClass));
}

TEST_CASE("the reading list follows the typing without holding it up, and leads to the other readings") {
    const Typist notepad;
    press({VK_CONTROL, VK_MENU, 'D'});
    type("su3cl3");
    waitForWindow(popupClass);
    expectLine(notepad, L"你好");
    CHECK(closes(popupClass));

    type("ck6");
    const HWND list = waitForWindow(popupClass);
    screenshot("lookup-readings", list);
    clickCell(list, 13, 2); // the arrow, which brings ㄏㄢˋ to the top
    clickCell(list, 5, 0);
    click(list, Button::right);
    REQUIRE(closes(popupClass));
    pressAll({VK_UP, '2'});
    expectLine(notepad, L"漢");
}

TEST_CASE("the keys come back to the line, whichever pop-up closes first") {
    const Typist notepad;
    for (const bool oldestFirst : {false, true}) {
        type("su3");
        const HWND list = openList();
        sendCommand(Command::configure);
        REQUIRE(eventually([] { return visibleWindows(popupClass).size() == 2; }));
        if (oldestFirst)
            PostMessageW(list, WM_RBUTTONUP, 0, 0); // a mouse on its way there would close the newer one
        else
            press(VK_ESCAPE);
        REQUIRE(eventually([] { return visibleWindows(popupClass).size() == 1; }));
        press(VK_ESCAPE);
        type("cl3");
        expectLine(notepad, L"你好");
    }
}

TEST_CASE("a stroke library of the system's is asked instead of the table, in the base that is chosen") {
    const std::string library = systemFolder() + "tyxdraw.DLL";
    writeText(library, fileText(FAKE_STROKES));
    {
        const Typist notepad({{"Parloon", 1}, {"QuillonFilter", 0}});
        type("g4");
        openList();
        type("1");
        expectLine(notepad, L"女");

        type("g4");
        clickCell(openList(), 38, -1); // 混合字庫
        REQUIRE(eventually([] { return getRegInt("QuillonFilter", 0) == 1; }));
        type("1");
        expectLine(notepad, L"乂");
        quitCentre();
    }
    // The centre lets its mutex go before its process has unloaded the library.
    CHECK(eventually([&] { return DeleteFileA(library.c_str()) != 0; }));
}
