#include "support/protocol/centre_client.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr char sentence[] = "rup wu0 wu0 fu4cp3cl3<"; // 今天天氣很好，
constexpr int cellWidth = 12;                         // in the font of a new installation

// A typist whose pad has never been resized.
struct UsualFont {
    UsualFont() { removeFile(getAppFullPath("Kvfnt32.log")); }
};
struct PadUser : UsualFont, Typist {
    using Typist::Typist;
};

HWND pad() {
    return waitForWindow(padWindowClass);
}

SIZE padSize() {
    const RECT rect = screenRectOf(pad());
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The rows between the lowest ink of the characters and the bars that mark the words, under the first
// few words: the ends of a shaped pad show what lies behind it.
int barClearance(HWND window) {
    const RECT rect = screenRectOf(window);
    const HDC screen = GetDC(nullptr);
    const auto rowHas = [&](int y, auto isWanted) {
        for (int x = rect.left + cellWidth * 4; x < (rect.left + rect.right) / 2; ++x)
            if (isWanted(GetPixel(screen, x, y)))
                return true;
        return false;
    };
    const auto isBar = [](COLORREF pixel) { return pixel == RGB(0, 0, 0xFF) || pixel == RGB(0, 0x80, 0); };
    const auto isInk = [](COLORREF pixel) {
        constexpr int darkest = 0x60;
        return GetRValue(pixel) < darkest && GetGValue(pixel) < darkest && GetBValue(pixel) < darkest;
    };
    int y = rect.bottom - 1;
    while (y > rect.top && !rowHas(y, isBar))
        --y;
    while (y > rect.top && rowHas(y, isBar))
        --y;
    int clear = 0;
    for (; y > rect.top && !rowHas(y, isInk); --y)
        ++clear;
    ReleaseDC(nullptr, screen);
    return clear;
}

} // namespace

TEST_CASE("a click in the fixed pad moves the line's cursor, and leaves the focus in the application") {
    const PadUser notepad;
    type("su3cl3");
    click(pad(), {2 * cellWidth + 5, 12});
    CHECK(GetForegroundWindow() == notepad.window());
    type("cp3\n");
    CHECK(notepad.textOnceItIs(L"你很好") == L"你很好");
}

TEST_CASE("the fixed pad keeps the place and the size that it is dragged to") {
    const PadUser notepad({{"PositionX", -5}, {"PositionY", 300}});
    CHECK(screenRectOf(pad()).left == 0);
    drag(pad(), {100, 12}, {200, 22});
    REQUIRE(eventually([] { return getRegInt("PositionX", 0) == 100; }));

    const SIZE before = padSize();
    drag(pad(), {before.cx - 1, 15}, {before.cx - 1 - 2 * cellWidth, 15});
    REQUIRE(eventually([] { return getRegInt("MaxEdit", 0) == 38; }));
    CHECK(padSize().cy == before.cy);
    drag(pad(), {100, before.cy - 1}, {100, before.cy - 3});
    REQUIRE(eventually([] { return getRegInt("MaxEdit", 0) == 40 && sendCommand(Command::ignored); }));
    CHECK(padSize().cy < before.cy);

    const RECT dragged = screenRectOf(pad());
    notepad.restartCentre();
    const RECT restored = screenRectOf(pad());
    CHECK(EqualRect(&dragged, &restored));
}

TEST_CASE("the pad that follows the caret is there only while the line holds something") {
    const PadUser notepad({{"CaretW", 1}});
    CHECK_FALSE(isShown(padWindowClass));
    type("su3cl3\n");
    REQUIRE(notepad.textOnceItIs(L"你好") == L"你好");
    CHECK(eventually([] { return !isShown(padWindowClass); }));

    type(sentence);
    const RECT edit = screenRectOf(notepad.edit());
    const RECT line = screenRectOf(pad());
    CHECK(line.left > edit.left + cellWidth);
    CHECK(line.left < edit.left + 100);
    CHECK(std::abs(line.top - edit.top) < 50);
    screenshot("pad-caret");

    SetWindowPos(notepad.window(), nullptr, GetSystemMetrics(SM_CXSCREEN) - 100, 100, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    type("su3");
    CHECK(eventually([] { return screenRectOf(pad()).right == GetSystemMetrics(SM_CXSCREEN); }));
}

TEST_CASE("the on-screen keyboard makes way for the pad that follows the caret") {
    const PadUser notepad({{"CaretW", 1}, {"Large", 1}});
    const HWND keyboard = waitForWindow(L"KavelKeyboard");
    for (const int top : {0, 100, GetSystemMetrics(SM_CYSCREEN) - 200}) {
        SetWindowPos(notepad.window(), nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        type("su3");
        CHECK(eventually([&] {
            const RECT line = screenRectOf(pad());
            const RECT keys = screenRectOf(keyboard);
            RECT both;
            return line.top > top && !IntersectRect(&both, &line, &keys);
        }));
        type("\n");
    }
}

TEST_CASE("the simple pad hands on each character as it is chosen") {
    const PadUser notepad({{"Expert", 0}});
    type("su31");
    CHECK(notepad.textOnceItIs(L"你") == L"你");
    type("cl3");
    click(pad(), {2 * cellWidth, padSize().cy - 12});
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");

    type("u4");
    press(VK_DOWN);
    screenshot("pad-simple", pad());
    press(VK_ESCAPE);
    type("2j/ 1");
    CHECK(notepad.textOnceItIs(L"你好東") == L"你好東");
}

TEST_CASE("every look of the pad lies on the screen") {
    const std::pair<const char*, Settings> looks[] = {
        {"fixed", {}},
        {"smallest", {{"WinSize", 0}, {"DCodePg", 2}}},
        {"largest", {{"WinSize", 1}}},
        {"pencil", {{"Metal3D", 1}, {"MetalID", 3}, {"WndType", 6}}},
    };
    for (const auto& [name, settings] : looks) {
        const PadUser notepad(settings);
        type(sentence);
        type("su");
        const RECT rect = screenRectOf(pad());
        CHECK(rect.left >= 0);
        CHECK(rect.right <= GetSystemMetrics(SM_CXSCREEN));
        CAPTURE(std::string(name));
        CHECK(barClearance(pad()) * 10 >= rect.bottom - rect.top); // large characters keep off the bars
        screenshot(std::string("pad-") + name, pad());
    }
}
