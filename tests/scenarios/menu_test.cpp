// The toolbar, the menus, the about panel and the idle show, while typing into Notepad.
#include "control/app/timers.h"
#include "control/windows/menu/menu_command.h"
#include "support/formats/notes_file.h"
#include "support/protocol/centre_client.h"
#include "support/protocol/shared_state.h"
#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"
#include "tests/driver/sound.h"
#include "tests/scenarios/centre_windows.h"
#include "tests/support/test.h"

#include <shlwapi.h>

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr wchar_t keyboardClass[] = L"KavelKeyboard";
constexpr wchar_t tipClass[] = L"KavelTipWnd";
constexpr wchar_t keyMapClass[] = L"KavelKeyMapping";

constexpr COLORREF ink = RGB(0, 0, 0); // the empty line has none

Picture middleRowOf(HWND window) {
    const SIZE size = sizeOf(window);
    return pictureOf(window, {0, size.cy / 2, size.cx, size.cy / 2 + 1});
}

void leaveIdle() {
    PostMessageW(findCentre(), WM_TIMER, static_cast<WPARAM>(CentreTimer::idleShow), 0);
}

void checkTyping(const Notepad& notepad, std::string_view keys, std::wstring_view text) {
    notepad.clear();
    type(keys);
    CHECK(notepad.textOnceItIs(text) == std::wstring(text));
}

void postCommand(MenuCommand command) {
    PostMessageW(waitForWindow(toolbarClass), WM_COMMAND, static_cast<WPARAM>(command), 0);
}

KavelShareMem sharedState() {
    return *mapMem().open<KavelShareMem>();
}

// Clicks the button and waits for another face on it.
void switchByBar(Bar button) {
    const HWND bar = waitForWindow(toolbarClass);
    const POINT middle = middleOf(button);
    const RECT face{middle.x - 6, middle.y - 6, middle.x + 6, middle.y + 6};
    moveMouse(bar, middle);
    const Picture before = pictureOf(bar, face);
    clickBar(button);
    CHECK(eventually([&] { return pictureOf(bar, face) != before && sendCommand(Command::ignored); }));
}

// Under Wine the control centre learns where the focus is only from a key.
void returnTo(const Notepad& notepad) {
    activate(notepad.window());
    type("s\b");
    notepad.waitForCentre();
}

// Stands in for the browser: what is opened ends up in the setting "Opened".
void recordOpenedPages() {
    const std::string script = tempFolder() + "browser.vbs";
    writeText(script, R"(CreateObject("WScript.Shell").RegWrite "HKCU\)" + std::string(productKeyPath) +
                          R"(\Opened", WScript.Arguments(0))");
    const std::string command = systemFolder() + "wscript.exe " + script + " \"%1\"";
    REQUIRE(writeValue(createKey(HKEY_CLASSES_ROOT, ".htm").get(), "", "htmlfile"));
    for (const std::string kind : {"htmlfile", "https"}) {
        SHDeleteKeyA(HKEY_CLASSES_ROOT, (kind + "\\shell\\open").c_str());
        REQUIRE(writeValue(createKey(HKEY_CLASSES_ROOT, kind + "\\shell\\open\\command").get(), "", command));
    }
}

std::string openedPage() {
    REQUIRE(eventually([] { return !getRegString("Opened").empty(); }));
    const std::string page = getRegString("Opened");
    userReg().delSz("Opened");
    return page;
}

} // namespace

TEST_CASE("the toolbar names its buttons, and switches the language, the width and the output code") {
    const Typist notepad;
    const HWND bar = waitForWindow(toolbarClass);
    CHECK(screenRectOf(bar).right <= GetSystemMetrics(SM_CXSCREEN));

    moveMouse(bar, middleOf(Bar::menu));
    const LONG shortTip = sizeOf(waitForWindow(tipClass)).cx;
    moveMouse(bar, middleOf(Bar::syncTalk));
    CHECK(eventually(
        [&] { return isShown(tipClass) && sizeOf(FindWindowW(tipClass, nullptr)).cx > shortTip; }));
    CHECK(screenRectOf(waitForWindow(tipClass)).right <= GetSystemMetrics(SM_CXSCREEN));
    screenshot("toolbar-tip");
    CHECK(eventually([] { return !isShown(tipClass); }));

    switchByBar(Bar::language);
    checkTyping(notepad, "su3", L"su3");
    switchByBar(Bar::fullWidth);
    checkTyping(notepad, "su3\n", L"ｓｕ３");
    switchByBar(Bar::fullWidth);
    switchByBar(Bar::language);
    checkTyping(notepad, "su3\n", L"你");

    for (const int code : {6, 4, 5, 7, 8, 9, 10, 11, 12, 13, 2}) {
        clickBar(Bar::outputCode);
        REQUIRE(settingBecomes("OCodePg", code));
    }
    checkTyping(notepad, "eji6\n", L"国");
    switchByBar(Bar::outputCode);
    checkTyping(notepad, "eji6\n", L"國");
    CHECK(GetForegroundWindow() == notepad.window());
}

TEST_CASE(
    "the output button leaves alone a code that it does not go round, and the menu button names itself") {
    const Typist notepad({{"OCodePg", 1}, {"OCodePgAuto", 0}, {"SyncTalk", 1}});
    const SoundCapture sound;
    clickBar(Bar::outputCode);
    clickBar(Bar::outputCode);
    CHECK(getRegInt("OCodePg", 0) == 1);
    clickBar(Bar::menu);
    CHECK(eventually([&] { return sound.heard("ㄓㄨˊ ㄒㄩㄢˇ ㄉㄢ"); })); // 竹選單
    press(VK_ESCAPE);
    CHECK(eventually([] { return !isShown(menuClass); }));
}

TEST_CASE("outside the NT family the output button switches between the two character sets alone") {
    const std::string versions = "Software\\Wine\\AppDefaults\\kavel8.exe";
    REQUIRE(writeValue(createKey(HKEY_CURRENT_USER, versions).get(), "Version", "win98"));
    {
        const Typist notepad({{"OCodePg", 3}, {"OCodePgAuto", 0}, {"SyncTalk", 0}});
        for (const int code : {2, 3, 2}) {
            clickBar(Bar::outputCode);
            CHECK(settingBecomes("OCodePg", code));
        }
        clickBar(Bar::syncTalk); // stays still
        clickBar(Bar::outputCode);
        CHECK(settingBecomes("OCodePg", 3));
        CHECK(getRegInt("SyncTalk", 0) == 0);
        quitCentre();
    }
    CHECK(RegDeleteKeyA(HKEY_CURRENT_USER, versions.c_str()) == ERROR_SUCCESS);
}

TEST_CASE("the toolbar switches the voice on and off, and has the clipboard read") {
    const Typist notepad({{"SyncTalk", 0}});
    checkTyping(notepad, "su3cl3\n", L"你好");
    press({VK_CONTROL, 'A'});
    press({VK_CONTROL, 'C'});
    REQUIRE(eventually([] { return IsClipboardFormatAvailable(CF_UNICODETEXT); }));

    const SoundCapture sound;
    switchByBar(Bar::syncTalk);
    CHECK(settingBecomes("SyncTalk", 1));
    CHECK(eventually([&] { return sound.heard("ㄅㄨˋ"); })); // 同步發音
    switchByBar(Bar::syncTalk);
    CHECK(settingBecomes("SyncTalk", 0));

    clickBar(Bar::speak);
    CHECK(eventually([&] { return sound.heard("ㄏㄠˇ"); }));
    // The editing keys are the line's again once the text has gone to be read.
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the toolbar stays where it is put, in the size that is chosen, and can be put away") {
    const Typist notepad({{"PositionTX", 5000}, {"PositionTY", 600}});
    CHECK(screenRectOf(waitForWindow(toolbarClass)).left == 0);
    const LONG largeWidth = sizeOf(waitForWindow(toolbarClass)).cx;
    // The frame, by which it is dragged, shows the program's own cursor.
    moveMouse(waitForWindow(toolbarClass), {1, 1});
    CHECK(eventually([] {
        CURSORINFO cursor{};
        cursor.cbSize = sizeof cursor;
        return GetCursorInfo(&cursor) && cursor.hCursor != LoadCursorW(nullptr, IDC_ARROW) &&
               cursor.hCursor != LoadCursorW(nullptr, IDC_SIZEALL);
    }));
    drag(waitForWindow(toolbarClass), {1, 1}, {101, 21});
    CHECK(settingBecomes("PositionTX", 100));

    Menu(Row::toolbar).choose(2);
    CHECK(settingBecomes("TbarSIdx", 0));
    notepad.restartCentre();
    CHECK(screenRectOf(waitForWindow(toolbarClass)).left == 100);
    CHECK(sizeOf(waitForWindow(toolbarClass)).cx < largeWidth);
    screenshot("toolbar-small", waitForWindow(toolbarClass));

    const Menu menu(Row::toolbar);
    CHECK(menu.ticks() == "--x");
    menu.choose(0);
    CHECK(eventually([] { return !isShown(toolbarClass); }));
    Menu(Row::toolbar).choose(0);
    CHECK(eventually([] { return isShown(toolbarClass); }));
}

TEST_CASE("the menu's check marks follow its commands, and the line keeps its text meanwhile") {
    const Typist notepad({{"SyncTalk", 0}});
    type("eji6");
    REQUIRE(lineBecomes("國")); // a key still on its way would close the menu
    const struct {
        Row submenu;
        std::string ticks;
        int chosen;
        const char* setting;
        int value;
    } steps[] = {
        {Row::output, "x-x----------", 0, "ShowTone", 0}, {Row::output, "--x----------", 8, "OCodePg", 9},
        {Row::output, "--------x----", 1, "OCodePg", 2},  {Row::learning, "x--------", 1, "Parloon", 1},
        {Row::learning, "-x-------", 0, "Parloon", 0},    {Row::learning, "x--------", 3, "IdiomW", 1},
        {Row::learning, "x--x-----", 2, "ShowPoYin", 1},  {Row::learning, "x-xx-----", 2, "ShowPoYin", 0},
        {Row::learning, "x--x-----", 3, "IdiomW", 0},     {Row::keyboard, "x---", 2, "KBMode", 1},
        {Row::keyboard, "--x-", 0, "Large", 0},
    };
    for (const auto& step : steps) {
        INFO(step.ticks);
        const Menu menu(step.submenu);
        CHECK(menu.ticks() == step.ticks);
        menu.choose(step.chosen);
        CHECK(settingBecomes(step.setting, step.value));
    }
    CHECK(getRegInt("OCodePgAuto", 1) == 0);
    CHECK(GetForegroundWindow() == notepad.window());
    checkTyping(notepad, "\n", L"国");

    for (const int displayCode : {2, 1}) {
        Menu().choose(Row::displayCode);
        CHECK(settingBecomes("DCodePg", displayCode));
        const Menu menu(Row::learning);
        screenshot("menu-" + std::to_string(displayCode));
        menu.choose(0);
    }
}

TEST_CASE(
    "the keyboard takes the key map's place, and the radical lookup turns off only a key map in sight") {
    const Typist notepad({{"MapID", 1}});
    type("su3");
    REQUIRE(eventually([] { return isShown(keyMapClass); }));
    Menu(Row::keyboard).choose(0); // 無 shows a hidden keyboard
    CHECK(eventually([] { return !isShown(keyMapClass); }));
    Menu(Row::learning).choose(1);
    REQUIRE(settingBecomes("Parloon", 1));
    CHECK(getRegInt("MapID", 0) == 1);

    Menu(Row::keyboard).choose(0);
    type("cl3");
    CHECK(eventually([] { return isShown(keyMapClass); }));
    Menu(Row::learning).choose(0);
    REQUIRE(settingBecomes("Parloon", 0));
    Menu(Row::learning).choose(1);
    CHECK(settingBecomes("MapID", 0));
    CHECK(eventually([] { return !isShown(keyMapClass); }));
    checkTyping(notepad, "\n", L"你好");
}

TEST_CASE("the voice settings are read again after their program has been started") {
    const Typist notepad;
    saveRegInt("nFreq", 77);
    saveRegInt("nEcho", 3);
    postCommand(MenuCommand::voiceSettings);
    CHECK(answerBox(L"無法開啟 C:\\").find(L"voicedesk") != std::wstring::npos);
    CHECK(eventually([] { return sharedState().freq == 77 && sharedState().echo == 3; }));
    returnTo(notepad);
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the menu and the toolbar open the lists, the symbols and the on-screen keyboard") {
    const Typist notepad;
    for (const int row : {0, 2, 4}) {
        INFO(row);
        Menu(Row::words).choose(row);
        shownPopup();
        press(VK_ESCAPE);
        CHECK(popupCloses());
    }
    switchByBar(Bar::symbols);
    shownPopup();
    switchByBar(Bar::symbols);
    CHECK(popupCloses());

    Menu(Row::keyboard).choose(3);
    const LONG smallWidth = sizeOf(waitForWindow(keyboardClass)).cx;
    Menu(Row::keyboard).choose(1);
    CHECK(eventually([&] { return sizeOf(waitForWindow(keyboardClass)).cx > smallWidth; }));
    screenshot("menu-keyboard");
    Menu(Row::keyboard).choose(0);
    CHECK(eventually([] { return !isShown(keyboardClass); }));
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the menu is worked by the keyboard too, and then gives it back") {
    const Typist notepad;
    clickBar(Bar::menu);
    waitForWindow(menuClass);
    press(VK_ESCAPE);
    CHECK(eventually([] { return !isShown(menuClass); }));

    click(waitForWindow(toolbarClass), middleOf(Bar::logo), Button::right);
    const HWND menu = waitForWindow(menuClass);
    // The menu has opened under the mouse, which would go on choosing the row there.
    moveMouse(menu, {-20, -20});
    screenshot("menu-main", menu);
    for (const int key : {VK_HOME, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN})
        press(key);
    CHECK(settingBecomes("OCodePg", 2));
    checkTyping(notepad, "eji6\n", L"国");
}

TEST_CASE("the application goes on while a hot key's message box is open") {
    const Typist notepad;
    REQUIRE(eventually([] { return OpenClipboard(nullptr); }));
    EmptyClipboard();
    CloseClipboard();
    press({VK_CONTROL, VK_MENU, 'V'}); // reads the clipboard aloud
    const HWND box = waitForWindow(L"#32770");
    returnTo(notepad);
    checkTyping(notepad, "su3\n", L"你");
    SendMessageW(box, WM_CLOSE, 0, 0);
}

TEST_CASE("the menu starts the utilities, and says so when one is missing") {
    const Typist notepad;
    // A utility that cannot go on says why in a box under its own title: that is no start.
    const auto closeStarted = [&](const wchar_t* inTitle) {
        INFO(std::wstring(inTitle));
        HWND shown = nullptr;
        REQUIRE(eventually([&] {
            for (const HWND window : visibleWindows(L"#32770"))
                shown = textOf(window).find(inTitle) != std::wstring::npos ? window : shown;
            return shown != nullptr;
        }));
        const bool complains = isMessageBox(shown);
        CHECK_MESSAGE(!complains, textOf(GetDlgItem(shown, messageBoxTextId)));
        killOwnerOf(shown);
        returnTo(notepad);
    };
    Menu().choose(Row::reminder);
    closeStarted(L"工作提醒");
    Menu(Row::words).choose(1);
    closeStarted(L"符號字集管理");
    Menu(Row::words).choose(3);
    closeStarted(L"KVBOX.UDD");
    Menu(Row::words).choose(5);
    closeStarted(L"PHTAB");
    Menu(Row::words).enter(7).choose(1);
    closeStarted(L"我的資料備份");
    Menu(Row::words).enter(7).choose(0);
    closeStarted(L"我的資料還原");

    Menu(Row::words).choose(6);
    CHECK(answerBox(L"無法開啟 C:\\").find(L"idiomforge") != std::wstring::npos);
    returnTo(notepad);
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the help pages and the dictionaries open, and a setting cannot make them start a program") {
    const Typist notepad;
    recordOpenedPages();
    for (int row = 0; const char* name : {"Help.htm", "hotkey.htm", "main.htm"}) {
        Menu(Row::help).choose(row++);
        CHECK(openedPage() == getAppFullPath("Help\\") + name);
    }

    type("su3cl3");
    press({VK_CONTROL, VK_MENU, 'L'});
    CHECK(fileText(openedPage()).find("value =\"你好\" size") != std::string::npos);
    press({VK_CONTROL, VK_MENU, 'E'});
    CHECK(openedPage() == getAppFullPath("Help\\web.htm"));
    saveRegString("DictURL", "https://words.example");
    Menu(Row::learning).choose(7);
    CHECK(openedPage().ends_with("=%E4%BD%A0%E5%A5%BD"));

    saveRegString("NewKavel\\URL", windowsFolder() + "regedit.exe");
    postCommand(MenuCommand::productNews);
    CHECK(openedPage() == getAppFullPath("Help\\Help.htm"));
    checkTyping(notepad, "\n", L"你好");
}

TEST_CASE("a page that cannot be opened is named with Windows' reason, and the keys go back to Notepad") {
    const Typist notepad;
    recordOpenedPages();
    writeText("C:\\viewer.txt", "not a program");
    REQUIRE(writeValue(createKey(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command").get(), "",
                       "C:\\viewer.txt \"%1\""));
    const auto failureBox = [] {
        HWND found = nullptr;
        REQUIRE(eventually([&] {
            for (const HWND box : visibleWindows(WC_DIALOG))
                found = textOf(GetDlgItem(box, messageBoxTextId)).starts_with(L"無法開啟 ") ? box : found;
            return found != nullptr;
        }));
        return found;
    };

    Menu(Row::help).choose(1);
    const HWND box = failureBox();
    screenshot("open-failure", box);
    const std::wstring text = textOf(GetDlgItem(box, messageBoxTextId));
    CHECK(text.find(widen(getAppFullPath("Help\\hotkey.htm"), CodePage::system)) != std::wstring::npos);
    CHECK(text.find(L"%1") == std::wstring::npos);
    press(VK_RETURN);
    REQUIRE(eventually([&] { return !IsWindow(box); }));
    returnTo(notepad);

    press({VK_CONTROL, VK_MENU, 'A'});
    click(shownPopup(), {sizeOf(shownPopup()).cx / 2, 12}); // the product's name, which opens the manual
    const HWND fromPanel = failureBox();
    press(VK_RETURN);
    REQUIRE(eventually([&] { return !IsWindow(fromPanel); }));
    // The centre hands the activation back once the box has gone, and Notepad then puts its focus back.
    CHECK(eventually([&] { return notepad.hasKeyboard(); }));
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the about panel changes its banner, and Esc or a click gives the keys back") {
    const Typist notepad;
    clickBar(Bar::logo);
    const HWND panel = shownPopup();
    screenshot("about", panel);
    const Picture first = pictureOf(panel);
    CHECK(eventually([&] { return pictureOf(panel) != first; }));
    press(VK_ESCAPE);
    CHECK(popupCloses());

    press({VK_CONTROL, VK_MENU, 'A'});
    click(shownPopup(), {5, 5});
    CHECK(popupCloses());
    checkTyping(notepad, "su3\n", L"你");
}

TEST_CASE("the note for today scrolls through the idle line until a click or a key") {
    const Typist notepad({{"LogoDelayTime", 0}, {"playAnimQz", 0}, {"delayTime", 30}});
    const HWND pad = waitForWindow(padWindowClass);
    const auto firstInk = [&] {
        const Picture row = middleRowOf(pad);
        return std::ranges::find(row, ink) - row.begin();
    };
    const LONG width = sizeOf(pad).cx;

    SYSTEMTIME now;
    GetLocalTime(&now);
    NotesFile notes{.header = {"", ""}, .notes = {}};
    for (const int day : {0, 1}) // midnight may pass
        notes.setNote({now.wYear, now.wMonth, now.wDay + day}, "下午三點開會，記得帶報告");
    REQUIRE(createFolder(notesFolder()));
    writeText(notesFolder() + NotesFile::fileName, notes.serialize());

    REQUIRE(eventually([&] { return firstInk() == width; }));
    leaveIdle();
    CHECK(eventually([&] { return firstInk() > width / 2 && firstInk() < width; }));
    CHECK(eventually([&] { return firstInk() < width / 2; }));
    screenshot("idle-show", pad);
    click(pad);
    REQUIRE(eventually([&] { return sendCommand(Command::ignored) && firstInk() == width; }));

    leaveIdle();
    CHECK(eventually([&] { return firstInk() < width; }));
    type("su3");
    CHECK(eventually([&] { return firstInk() < width / 10; }));
    checkTyping(notepad, "\n", L"你");
}

TEST_CASE("an animation library draws the idle show, and is let go at the next key") {
    const std::string library = getAppFullPath("KvAnim.DLL");
    writeText(library, fileText(FAKE_ANIMATION));
    const Typist notepad({{"LogoDelayTime", 0}, {"AnimType", 20}});
    const HWND pad = waitForWindow(padWindowClass);
    const auto isBlackened = [&] { return std::ranges::count(middleRowOf(pad), ink) > sizeOf(pad).cx / 2; };
    leaveIdle();
    CHECK(eventually(isBlackened));
    checkTyping(notepad, "su3\n", L"你");
    CHECK(eventually([&] { return !isBlackened(); }));
    CHECK(removeFile(library));
}
