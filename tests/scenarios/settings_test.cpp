// The settings dialog, while typing into Notepad.
#include "support/protocol/commands.h"
#include "support/win/registry.h"
#include "tests/scenarios/centre_windows.h"
#include "tests/support/test.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr wchar_t chooserClass[] = L"#32770";

// In the dialog's character cells.
struct Spot {
    int column;
    int row;
};

constexpr Spot windowTab{22, 0}, ok{6, 19}, cancel{15, 19}, applyButton{43, 19}, helpButton{53, 19};
constexpr Spot zhuyin{7, 3}, pinyin{7, 5}, cangjie{7, 8}, phrases{7, 9}, hsu{29, 3}, hanyu{39, 5};
constexpr Spot zhuyinMap{13, 12}, tongyongMap{21, 12}, plainSpace{7, 16}, layoutButton{55, 4};
constexpr Spot followCaret{19, 2}, usualFont{19, 3}, ownFont{27, 3}, fontButton{37, 3}, colorButton{49, 3};
constexpr Spot thirdBackground{28, 5}, ownBackground{39, 7}, browseButton{48, 7};
constexpr Spot smallest{19, 9}, largest{29, 9}, metal{19, 10}, blue{33, 11}, pencil{23, 16};

POINT pointOf(HWND dialog, Spot spot) {
    constexpr int border = 10;
    constexpr int rowsWithTitle = 21;
    const SIZE size = sizeOf(dialog);
    const int rowHeight = (size.cy - 2 * border) / rowsWithTitle;
    return {size.cx * spot.column / 60, border + (spot.row + 1) * rowHeight + rowHeight / 2};
}

void clickOn(std::initializer_list<Spot> spots) {
    for (const Spot spot : spots) {
        const HWND window = shownPopup();
        click(window, pointOf(window, spot));
    }
}

void openDialog() {
    press({VK_CONTROL, VK_F1});
    shownPopup();
}

HWND pad() {
    return waitForWindow(padWindowClass);
}

bool padShows(COLORREF color) {
    return eventually([&] { return std::ranges::count(pictureOf(pad()), color) > 0; });
}

// Waits for the box that says a program or a page cannot be opened, and clicks its button.
void closeFailureBoxOnDisplay() {
    HWND box = nullptr;
    REQUIRE(eventually([&] {
        for (const HWND shown : visibleWindows(WC_DIALOG))
            box = textOf(GetDlgItem(shown, messageBoxTextId)).starts_with(L"無法開啟 ") ? shown : box;
        return box != nullptr;
    }));
    const HWND button = GetNextDlgTabItem(box, nullptr, FALSE);
    clickOnDisplay(button, {sizeOf(button).cx / 2, sizeOf(button).cy / 2});
    REQUIRE(eventually([&] { return !IsWindow(box); }));
}

// As it is now, and after a restart.
void checkForGood(const Notepad& notepad, const std::function<void()>& check) {
    CHECK(eventually([&] { return notepad.hasKeyboard(); }));
    check();
    notepad.restartCentre();
    check();
}

void checkTypingForGood(const Notepad& notepad, std::string_view keys, std::wstring text) {
    checkForGood(notepad, [&] {
        notepad.clear();
        type(keys);
        CHECK(notepad.textOnceItIs(text) == text);
    });
}

} // namespace

TEST_CASE("the input method and its keyboard change at once, and for good") {
    const Typist notepad;
    openDialog();
    clickOn({hsu, plainSpace, zhuyinMap});
    screenshot("settings-input", shownPopup());
    clickOn({ok});
    CHECK(popupCloses());
    CHECK(settingBecomes("MapID", 1));
    checkTypingForGood(notepad, "nefhwf \n", L"你好 ");

    // Apply leaves the dialog open, and Cancel then takes back only what came after.
    Menu().choose(Row::input);
    clickOn({pinyin, hanyu, applyButton});
    CHECK(settingBecomes("PyhID", 0));
    clickOn({cangjie, cancel});
    CHECK(popupCloses());
    checkTypingForGood(notepad, "xue2xiao4\n", L"學校");

    openDialog();
    for (const int key : {VK_HOME, VK_DOWN, VK_DOWN, VK_SPACE, VK_RETURN})
        press(key);
    CHECK(popupCloses());
    checkTypingForGood(notepad, "onf vnd \n", L"你好");
}

TEST_CASE("a pinyin key map keeps the pinyin that the page shows, even for another method") {
    const Typist notepad({{"PyhID", 1}});
    openDialog();
    clickOn({pinyin, hanyu, zhuyin, tongyongMap, ok});
    CHECK(popupCloses());
    CHECK(settingBecomes("MapID", 2));
    CHECK(getRegInt("PyhID", 1) == 0);
}

TEST_CASE("the input window takes its new look at once, and for good") {
    const Typist notepad;
    const SIZE usual = sizeOf(pad());
    Menu().choose(Row::window);
    clickOn({largest, thirdBackground, metal, blue, pencil});
    screenshot("settings-window", shownPopup());
    clickOn({ok});
    CHECK(settingBecomes("BgBmpID", 3));
    checkForGood(notepad, [&] {
        CHECK(sizeOf(pad()).cy > 2 * usual.cy - 10);
        CHECK(screenRectOf(pad()).right <= GetSystemMetrics(SM_CXSCREEN));
        CHECK(screenRectOf(waitForWindow(toolbarClass)).bottom <= screenRectOf(pad()).top);
        RECT outline;
        CHECK(GetWindowRgnBox(pad(), &outline) == COMPLEXREGION);
        CHECK(eventually([] {
            const COLORREF face = pictureOf(pad(), {200, 25, 201, 26})[0];
            return GetBValue(face) > GetRValue(face) + 10;
        }));
    });
    screenshot("settings-applied");

    // A line that follows the caret is gone while it is empty.
    openDialog();
    clickOn({windowTab, followCaret, ownFont, metal, ok});
    CHECK(settingBecomes("WndType", 0));
    CHECK(getRegInt("WinSize", 0) == 2);
    checkForGood(notepad, [] { CHECK(eventually([] { return !isShown(padWindowClass); })); });

    saveRegInt("DCodePg", 2);
    openDialog();
    screenshot("settings-input-large-gb", shownPopup());
    press(VK_TAB);
    screenshot("settings-window-large-gb", shownPopup());
}

TEST_CASE("the usual font of a size of the user's own is that of the largest size") {
    const Typist notepad;
    const SIZE usual = sizeOf(pad());
    Menu().choose(Row::window);
    clickOn({ownFont, usualFont});
    CHECK(eventually([&] { return sizeOf(pad()).cy > 2 * usual.cy - 10; }));
    clickOn({cancel});
    CHECK(popupCloses());
}

TEST_CASE("Cancel changes nothing, and takes the previews back") {
    const Typist notepad({{"MaxEdit", 50}});
    const RECT before = screenRectOf(pad());
    openDialog();
    clickOn({phrases, plainSpace, windowTab, followCaret, thirdBackground, metal, smallest, largest});
    CHECK(eventually([&] { return sizeOf(pad()).cy > before.bottom - before.top; }));
    clickOn({cancel});
    CHECK(popupCloses());
    checkForGood(notepad, [&] {
        CHECK(eventually([&] {
            const RECT now = screenRectOf(pad());
            return EqualRect(&now, &before);
        }));
    });
    for (const char* name : {"ImeID", "SpaceCycle", "CaretW", "BgBmpID", "Metal3D"})
        CHECK(getRegString(name).empty());
}

// With the display's own keys and clicks: a box that takes the display's keyboard must give it back.
TEST_CASE("a box raised from the dialog gives the keys back to the dialog, and then to Notepad") {
    const Typist notepad;
    writeText("C:\\viewer.txt", "not a program");
    REQUIRE(writeValue(createKey(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command").get(), "",
                       "C:\\viewer.txt \"%1\""));
    clickOnDisplay(notepad.edit(), {200, 100});

    typeOnDisplay("ctrl+F1");
    clickOnDisplay(shownPopup(), pointOf(shownPopup(), layoutButton)); // its program is not there
    closeFailureBoxOnDisplay();
    typeOnDisplay("Home Down Down space Return");
    CHECK(popupCloses());
    CHECK(settingBecomes("ImeID", 3));
    // Notepad puts its focus back in its edit a moment after it is in front again.
    CHECK(eventually([&] { return notepad.hasKeyboard(); }));
    notepad.clear();
    typeOnDisplay("o n f space v n d space Return");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");

    typeOnDisplay("ctrl+F1");
    clickOnDisplay(shownPopup(), pointOf(shownPopup(), helpButton));
    const HWND menu = waitForWindow(menuClass);
    constexpr int rows = 3;
    clickOnDisplay(menu, {sizeOf(menu).cx / 2, sizeOf(menu).cy / (2 * rows)}); // the manual
    closeFailureBoxOnDisplay();
    clickOnDisplay(shownPopup(), pointOf(shownPopup(), cancel));
    CHECK(popupCloses());
    CHECK(eventually([&] { return notepad.hasKeyboard(); }));
    notepad.clear();
    typeOnDisplay("o n f space a space Return");
    CHECK(notepad.textOnceItIs(L"你日") == L"你日");
}

TEST_CASE("the dialog outlasts the system's choosers and its help menu") {
    const Typist notepad;
    const TempFolder folder;
    Menu().choose(Row::window);
    clickOn({ownBackground, applyButton}); // there is no file yet
    waitForWindow(L"KavelInfoMsg");
    CHECK(getRegInt("UserBkBmp", 0) == 0);

    screenshot("background", waitForWindow(toolbarClass));
    writeText(folder / "own.bmp", fileText(sandboxPath("KAVEL_SHOTS") + "\\background.bmp"));
    clickOn({browseButton});
    chooseFile(FindWindowW(padWindowClass, nullptr), folder / "own.bmp");

    clickOn({fontButton});
    const HWND fonts = waitForWindow(chooserClass);
    screenshot("settings-font");
    pushByMessage(GetDlgItem(fonts, IDOK));
    CHECK(eventually([&] { return !IsWindow(fonts); }));

    clickOn({colorButton});
    const HWND colors = waitForWindow(chooserClass);
    constexpr int basicColors = 720;
    click(GetDlgItem(colors, basicColors), {10, 10});
    pushByMessage(GetDlgItem(colors, IDOK));
    CHECK(eventually([&] { return !IsWindow(colors); }));

    clickOn({helpButton});
    waitForWindow(menuClass);
    clickOn({windowTab});
    clickOn({ok});
    CHECK(settingBecomes("UserBkBmp", 1));
    CHECK(getRegString("BmpPath") == folder / "own.bmp");
    checkForGood(notepad, [] {
        type("su3");
        CHECK(padShows(static_cast<COLORREF>(getRegInt("CustFgColor", 0))));
        CHECK(getRegInt("CustFgColor", 0) > 4);
        type("\n");
    });
}
