// The on-screen keyboard, the symbols and the word lists, worked with keys and clicks beside Notepad.
#include "control/tables/descriptors.h"
#include "control/windows/keyboard/keyboard_keys.h"
#include "support/formats/symbol_table.h"
#include "support/formats/udd_file.h"
#include "support/protocol/centre_client.h"
#include "support/protocol/key_codes.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr wchar_t popupClass[] = L"KavelSubWnd";
constexpr wchar_t keyboardClass[] = L"KavelKeyboard";

SIZE sizeOf(HWND window) {
    const RECT rect = screenRectOf(window);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The centre answers a command only when it has finished with what came before.
HWND shown(const wchar_t* className) {
    waitForWindow(className);
    askStatus();
    return waitForWindow(className);
}

HWND openWith(std::initializer_list<int> keys) {
    press(keys);
    return shown(popupClass);
}

void waitUntilClosed() {
    REQUIRE(eventually([] { return !isShown(popupClass); }));
}

void closePopup() {
    press(VK_ESCAPE);
    waitUntilClosed();
}

// The middle of a cell, in a window that is a grid of them.
void clickCell(HWND window, POINT cell, SIZE grid, Button button = Button::left) {
    const SIZE size = sizeOf(window);
    click(window, {(2 * cell.x + 1) * size.cx / (2 * grid.cx), (2 * cell.y + 1) * size.cy / (2 * grid.cy)},
          button);
}

void clickKey(std::uint16_t code, Button button = Button::left) {
    const std::vector<ScreenKey> keys = englishKeys();
    const ScreenKey& key = *std::ranges::find(keys, code, &ScreenKey::code);
    clickCell(shown(keyboardClass), {key.column + 1, key.row}, {keyboardColumns, keyboardRows}, button);
}

void clickKeys(std::string_view characters) {
    for (const char character : characters)
        clickKey(character == '\n' ? keycode::enter : character);
}

void checkText(const Notepad& notepad, const std::wstring& expected) {
    CHECK(notepad.textOnceItIs(expected) == expected);
    notepad.clear();
    parkMouse();
}

// Commits the line once it reads so.
void checkLine(const Notepad& notepad, const std::string& expected) {
    CHECK(lineBecomes(expected));
    press(VK_RETURN);
    checkText(notepad, widen(expected));
}

void typeLine(std::string_view keys, std::string_view expected) {
    type(keys);
    REQUIRE(lineBecomes(expected));
}

std::vector<std::string> listedHomophones() {
    mapMem block;
    auto* answer = block.open<KavelImeSameVc>();
    answer->count = 0;
    sendCommand(Command::sameSound);
    std::vector<std::string> words;
    for (int i = 0; i < answer->count; ++i)
        words.emplace_back(trimBlanks({answer->slots + KavelImeSameVc::slotSize * i, 8}));
    return words;
}

void writePhrases() {
    UddFile file{{{"addr", "台北市中正區重慶南路一段"}, {"ty", "謝謝您"}}};
    for (int number = 10; number < 40; ++number)
        file.entries.push_back({"n" + std::to_string(number), "第" + std::to_string(number) + "號"});
    writeText(getUddName(), asText(file.serialize()));
}

// Every case starts with the dictionaries as they were installed, and with some phrases.
struct NewUser : FreshKavel {
    NewUser() {
        for (const char* file : {"PHTAB\\USER.UDB", "PHTAB\\USER.LRN"})
            DeleteFileA(getAppFullPath(file).c_str());
        writePhrases();
        parkMouse();
    }
};

void inspect(const std::string& name, HWND window) {
    CAPTURE(name);
    const RECT rect = screenRectOf(window), screen = screenRectOf(GetDesktopWindow());
    const RECT pad = screenRectOf(FindWindowW(padWindowClass, nullptr));
    RECT common;
    CHECK((IntersectRect(&common, &rect, &screen) && EqualRect(&common, &rect)));
    CHECK((!IntersectRect(&common, &rect, &pad) || common.bottom - common.top <= 1));
    screenshot(name, window);
}

} // namespace

TEST_CASE_FIXTURE(NewUser, "words are typed by clicking the on-screen keyboard, in each layout and method") {
    const Typist notepad({{"Large", 1}, {"KBMode", 1}});
    clickKeys("su3cl3\n");
    checkText(notepad, L"你好");

    press({VK_CONTROL, VK_OEM_5});
    REQUIRE(eventually([] { return getRegInt("ImeID", 0) == 3; }));
    clickKeys("onf vnd \n");
    checkText(notepad, L"你好");

    clickKey(keycode::capsLock);
    REQUIRE(eventually([] { return !askStatus().chinese; }));
    clickKey('x', Button::right); // types nothing
    clickKeys("ok");
    checkText(notepad, L"ok");

    press({VK_CONTROL, VK_MENU, 'K'});
    CHECK(eventually([] { return !isShown(keyboardClass); }));
}

TEST_CASE_FIXTURE(NewUser,
                  "a homophone is chosen by key and by mouse, and the longest list pages to its end") {
    const Typist notepad;
    type("g4ru4");
    openWith({VK_DOWN});
    const std::vector<std::string> words = listedHomophones();
    REQUIRE(words.size() > 1);
    type("2");
    CHECK(lineBecomes(words[1]));
    const HWND list = openWith({VK_DOWN});
    const std::vector<std::string> again = listedHomophones();
    const LONG row = again.front() == words[1] ? 1 : 0;
    clickCell(list, {0, row}, {2, static_cast<LONG>(again.size())});
    checkLine(notepad, again.at(row));

    PhTable table;
    table.load(getAppPath());
    const int count = table.lookup("u4", Match::exact);
    REQUIRE(count > 100);
    type("u4");
    openWith({VK_DOWN});
    for (int page = 0; page < count / 8 + 3; ++page)
        press(VK_DOWN);
    type(std::to_string((count - 1) % 8 + 1));
    checkLine(notepad, table.itemCode(count - 1).text());
}

TEST_CASE_FIXTURE(NewUser, "a symbol is picked by key and by mouse, and is a frequent one after a restart") {
    const Typist notepad;
    typeLine("su3", "你");
    openWith({VK_CONTROL, '7'}); // with no frequent symbols yet, the pages
    press(VK_DOWN);
    press(VK_DOWN);
    screenshot("symbol-pages", shown(popupClass));
    type("2");
    checkLine(notepad, "你●");

    const HWND frequent = openWith({VK_CONTROL, '7'});
    clickCell(frequent, {8, 3}, {9, 4});
    REQUIRE(eventually([] { return sizeOf(shown(popupClass)).cy > 200; }));
    clickCell(shown(popupClass), {17, 1}, {52, 10});
    checkLine(notepad, "，");

    openWith({VK_CONTROL, '7'});
    for (const int key : {VK_DOWN, VK_NEXT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN})
        press(key);
    screenshot("symbol-pages-kana", shown(popupClass));
    type("2\n");
    checkText(notepad, L"あ");

    notepad.restartCentre();
    typeLine("su3", "你");
    openWith({VK_CONTROL, '7'});
    type("3");
    REQUIRE(lineBecomes("你●"));
    clickCell(openWith({VK_CONTROL, '7'}), {3, 1}, {9, 4});
    checkLine(notepad, "你●，");
}

TEST_CASE_FIXTURE(NewUser, "a right click on the frequent symbols opens the menu, and chooses none of them") {
    const Typist notepad;
    saveRegString("FqSymb", "○, △");
    typeLine("su3", "你");
    clickCell(openWith({VK_CONTROL, '7'}), {3, 1}, {9, 4}, Button::right);
    waitForWindow(L"#32768");
    CHECK_FALSE(isShown(popupClass));
    press(VK_ESCAPE);
    CHECK(eventually([] { return !isShown(L"#32768"); }));
    checkLine(notepad, "你");
}

TEST_CASE_FIXTURE(NewUser, "a symbol that is added in charpalette shows in the symbol pages") {
    const std::string path = getAppFullPath(SymbolTable::fileName);
    const std::string installed = fileText(path);
    writeText(path, "我的  ○\r\n");
    const Typist notepad;
    {
        const Program editor(getAppFullPath("Utils\\charpalette.exe"));
        const HWND form = editor.window(nullptr, L"符號字集管理");
        activate(form);
        click(FindWindowExW(form, nullptr, L"SysListView32", nullptr), {20, 28});
        click(controlWithText(form, L"新增符號"));
        const HWND cell =
            FindWindowExW(form, FindWindowExW(form, nullptr, L"Edit", nullptr), L"Edit", nullptr);
        REQUIRE(eventually([&] { return IsWindowVisible(cell); }));
        SendMessageW(cell, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"♀"));
        click(controlWithText(form, L"更新修改"));
        click(controlWithText(form, L"確定"));
        REQUIRE(editor.exitCode() == 0);
    }
    parkMouse();
    activate(notepad.window());
    typeLine("su3", "你");
    openWith({VK_CONTROL, '7'});
    type("2");
    checkLine(notepad, "你♀");
    writeText(path, installed);
}

TEST_CASE_FIXTURE(NewUser, "the symbol pages and the phrase list say what is wrong with their file") {
    const std::string symbols = getAppFullPath(SymbolTable::fileName);
    const std::string installed = fileText(symbols);
    writeText(symbols, "");
    writeText(getUddName(), "damaged");
    const Typist notepad;
    typeLine("su3", "你");
    // Long enough to be read, and no box to close.
    const auto told = [](std::wstring_view start, const std::string& name) {
        HWND message = nullptr;
        INFO(name);
        REQUIRE(eventually([&] {
            for (const HWND window : visibleWindows(L"KavelInfoMsg"))
                message = textOf(window).starts_with(start) ? window : message;
            return message != nullptr;
        }));
        screenshot(name, message);
        CHECK(IsWindowVisible(message)); // still there once looked at
        return textOf(message);
    };
    press({VK_CONTROL, '7'});
    CHECK(told(L"檔案已損毀", "symbols-empty").find(L"KVSYMBOL.TBL") != std::wstring::npos);
    press({VK_CONTROL, '0'});
    const std::wstring phrases = told(L"不合法的 UDD 檔", "phrases-damaged");
    CHECK(phrases.find(L"KVBOX.UDD") != std::wstring::npos);
    CHECK(phrases.find(L"片語編輯") != std::wstring::npos); // a program that is there, not one we lack
    CHECK_FALSE(isShown(popupClass));
    writeText(symbols, installed);
    writePhrases();
    activate(notepad.window());
    typeLine("su3", "你你"); // the keys came back to the line
}

TEST_CASE_FIXTURE(NewUser, "a word that is added converts at once, is kept, and can be deleted again") {
    const Typist notepad({{"AutoLearn", 0}});
    const std::string keys = "su3cl3", usual = "你好";
    const auto addAnotherSpelling = [&] {
        typeLine(keys, usual);
        press(VK_LEFT);
        press(VK_LEFT);
        openWith({VK_DOWN});
        while (!listedHomophones().empty())
            press(VK_DOWN);
        press(VK_DOWN); // to the rare characters, which make no word of the main dictionary
        type("1");
        waitUntilClosed();
        press(VK_END);
        const std::string word = lineText();
        REQUIRE(word != usual);
        openWith({VK_CONTROL, '1'});
        type("2\n");
        waitUntilClosed();
        checkLine(notepad, word);
        return word;
    };
    const auto checkConversion = [&](const std::string& expected) {
        type(keys);
        checkLine(notepad, expected);
    };

    const std::string word = addAnotherSpelling();
    checkConversion(word);
    notepad.restartCentre();
    checkConversion(word);

    screenshot("vocabulary-one-word", openWith({VK_CONTROL, '9'}));
    type("dd"); // the second finds the list empty
    closePopup();
    checkConversion(usual);

    REQUIRE(addAnotherSpelling() == word);
    typeLine(keys, word);
    openWith({VK_CONTROL, '1'});
    type("2\n");
    checkLine(notepad, usual);
    notepad.restartCentre();
    checkConversion(usual);
}

TEST_CASE_FIXTURE(NewUser, "a shorthand phrase is listed by its key and typed") {
    const Typist notepad;
    type("`ty ");
    checkLine(notepad, "謝謝您");

    type("`n* ");
    shown(popupClass);
    press(VK_NEXT);
    press(VK_DOWN);
    type(" ");
    checkLine(notepad, "第31號");

    type("`n1* ");
    CHECK(textOf(shown(popupClass)) == L"片語編輯 Kvbox.Udd"); // the file as the settings name it
    clickCell(shown(popupClass), {0, 7}, {2, 15}); // below the title and two rows, the fifth phrase
    checkLine(notepad, "第14號");

    for (const auto& [name, title] :
         {std::pair{"MINE.UDD", L"片語編輯 MINE.UDD"},
          std::pair{"C:\\My Phrases\\Kavel\\MINE.UDD", L"片語編輯 ..\\MINE.UDD"}}) {
        saveRegString("UddName", name);
        type("`n1* ");
        CHECK(textOf(shown(popupClass)) == title);
        press(VK_ESCAPE);
        press(VK_ESCAPE);
    }
    userReg().delSz("UddName");
}

TEST_CASE_FIXTURE(NewUser, "the phrase method lists its matches in the keyboard's window") {
    const Typist notepad({{"ImeID", 4}, {"Large", 1}});
    type("n2 ");
    shown(L"KavelInfoMsg");
    inspect("keyboard-phrases", shown(keyboardClass));
    type("3");
    checkText(notepad, L"第22號");
    type("n3");
    REQUIRE(eventually([] { return askStatus().caretCell == 2; }));
    clickCell(shown(keyboardClass), {0, 1}, {2, 8});
    checkText(notepad, L"第31號");
}

TEST_CASE_FIXTURE(NewUser, "a Big5 code gives its character, and a bad one the error") {
    const Typist notepad({{"ImeID", 5}, {"Large", 1}, {"KBMode", 1}});
    clickKeys("a440 ");
    checkLine(notepad, "一");
    inspect("keyboard-big5", shown(keyboardClass));

    // The message is too brief to wait for, but its window keeps the size of the text.
    const HWND message = FindWindowW(L"KavelInfoMsg", nullptr);
    const LONG widthUnused = sizeOf(message).cx;
    type("a500 ");
    CHECK(eventually([&] { return sizeOf(message).cx != widthUnused; }));
    press(VK_ESCAPE);
    type("``A441 ");
    checkLine(notepad, "乙");
}

TEST_CASE_FIXTURE(NewUser,
                  "each window lies on the screen and clear of the pad, in every size and code page") {
    struct Look {
        std::string name;
        int keyboard, pad, largeFont, codePage;
    };
    const Look looks[] = {{"-small", 0, 0, 0, 1}, {"-medium-gb", 1, 2, 0, 2}, {"-large", 2, 1, 1, 1}};
    for (const auto& [name, keyboard, pad, largeFont, codePage] : looks) {
        const Typist notepad(
            {{"KBMode", keyboard}, {"WinSize", pad}, {"UserType", largeFont}, {"DCodePg", codePage}});
        saveRegString("FqSymb", "○, △, ☆, ※, →, ℃, §, ±, Ω");
        const auto inspectPopup = [&, suffix = name](const char* what, std::initializer_list<int> keys) {
            inspect(what + suffix, openWith(keys));
            closePopup();
        };
        type("5j4up g4ru4");
        inspectPopup("add-word", {VK_CONTROL, '1'});
        inspectPopup("phrases", {VK_CONTROL, '0'});
        inspectPopup("vocabulary", {VK_CONTROL, '9'});
        inspectPopup("frequent-symbols", {VK_CONTROL, '7'});
        inspectPopup("homophones", {VK_DOWN});
        type("\nu4");
        inspectPopup("picker", {VK_DOWN});

        press({VK_CONTROL, VK_MENU, 'K'});
        inspect("keyboard" + name, shown(keyboardClass));
        press({VK_CONTROL, VK_OEM_PLUS});
        REQUIRE(eventually([] { return getRegInt("HsuID", 0) == 1; }));
        inspect("keyboard-hsu" + name, shown(keyboardClass));
        const SIZE chart = sizeOf(shown(keyboardClass));
        click(shown(keyboardClass), {chart.cx * 7 / 8, chart.cy * 7 / 8});
        inspect("keyboard-hsu-keys" + name, shown(keyboardClass));
        press({VK_CONTROL, VK_OEM_5});
        REQUIRE(eventually([] { return getRegInt("ImeID", 0) == 3; }));
        inspect("keyboard-cangjie" + name, shown(keyboardClass));
        screenshot("desktop" + name);
        parkMouse();
    }
}

TEST_CASE_FIXTURE(NewUser, "a word chosen from the list of its sound leaves a right neighbour right") {
    const Typist notepad;
    typeLine("y94g6m,4tj ", "在十月出");
    press(VK_LEFT);
    press(VK_LEFT);
    openWith({VK_DOWN});
    const std::vector<std::string> words = listedHomophones();
    const auto listed = std::ranges::find(words, std::string("月初"));
    REQUIRE(listed - words.begin() < 4);
    type(std::to_string(listed - words.begin() + 1));
    checkLine(notepad, "在十月初");
}

TEST_CASE_FIXTURE(NewUser, "a character chosen from the near-sound list leaves the rest of its word right") {
    const Typist notepad;
    struct Case {
        const char* keys;
        const char* shown;
        int stepsBack;
        char column; // of the character in the list's first row, the sound at the cursor
        const char* expected;
    };
    const Case cases[] = {
        {"ji31j4ul4ru u4", "我不要機翼", 2, '4', "我不要雞翼"},
        {"su353ru45k7u4xu42ji ", "你只記著毅力多", 3, '8', "你只記著益力多"},
    };
    for (const Case& each : cases) {
        typeLine(each.keys, each.shown);
        for (int i = 0; i < each.stepsBack; ++i)
            press(VK_LEFT);
        press(VK_UP);
        shown(popupClass);
        type(std::string(1, each.column));
        checkLine(notepad, each.expected);
    }
}
