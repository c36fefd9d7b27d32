// The learning wizard, as a program and as a library, through its dialogs.
#include "learn/lexicon.h"
#include "learn/resource.h"
#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/scenarios/engine_lines.h"

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr char story[] =
    "今天下午，林鈺璇到圖書館借書。\r\n老師說林鈺\r\n璇的作文寫得很好，大家都喜歡林鈺璇。\r\n";
constexpr char nameSpelling[] = "ㄌㄧㄣˊ ㄩˋ ㄒㄩㄢˊ";
constexpr char nameKeys[] = "xup6m4vm06";

Program startTutor() {
    return Program(getAppFullPath("Utils\\tutorw.exe"));
}

Program startLibrary() {
    return Program(systemFolder() + "rundll32.exe", getAppFullPath("Utils\\kvlrnw.dll,kavelAutoLearn"));
}

struct Wizard {
    Program program;
    HWND window;

    explicit Wizard(Program (*start)(), const wchar_t* title = L"整篇學習精靈")
        : program(start()), window(program.window(nullptr, title)) {
        activate(window);
    }
    void push(int button) const { click(GetDlgItem(window, button)); }
    void learnFrom(const wchar_t* files) const {
        SendDlgItemMessageW(window, IDC_FILE_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(files));
        push(IDOK);
    }
};

// A user who has taught the engine nothing yet, and has no control centre running.
struct NewUser {
    FreshKavel fresh;
    TempFolder folder;

    explicit NewUser(const Settings& settings = {}) : fresh(settings) {
        saveRegString("UsrPhDic", folder / "USER");
    }
};

// The keys are syllables of the second and fourth tones; each blank moves the last on to a homophone.
std::wstring typed(const Notepad& notepad, const std::string& keys) {
    notepad.waitForCentre();
    notepad.clear();
    type(keys + '\n');
    const auto syllables = std::ranges::count_if(keys, [](char key) { return key == '4' || key == '6'; });
    REQUIRE(eventually([&] { return std::ssize(notepad.text()) == syllables; }));
    return notepad.text();
}

// How many pixels of the bar are blue on the screen.
int filledWidth(HWND bar) {
    const RECT area = screenRectOf(bar);
    const HDC screen = GetDC(nullptr);
    int width = 0;
    while (GetPixel(screen, area.left + 1 + width, (area.top + area.bottom) / 2) == RGB(0, 0, 255))
        ++width;
    ReleaseDC(nullptr, screen);
    return width;
}

} // namespace

TEST_CASE("the library learns from every file of a pattern, and passes over folders") {
    const NewUser user({{"DCodePg", 2}, {"BkBmpID", 0}});
    REQUIRE(createFolder("C:\\texts\\b.txt"));
    SetFileAttributesA("C:\\texts\\b.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    writeText("C:\\texts\\a.txt", "");
    writeText("C:\\texts\\c.txt", std::string(300, '-') + "林鈺璇來了。\r\n林鈺璇走了。");
    REQUIRE(PhoneticLine().convert(nameSpelling) != "林鈺璇");

    const Wizard wizard(startLibrary, L"注音学习精灵");
    screenshot("learn-wizard-gb", wizard.window);
    wizard.learnFrom(L"C:\\texts\\*.txt");
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert(nameSpelling) == "林鈺璇");
}

// A name longer than a word, which the text repeats as it stands: its characters speak for the name,
// not for themselves wherever their sounds are typed.
TEST_CASE("a name that the text repeats whole teaches none of its characters on their own") {
    Program (*start)() = startTutor;
    SUBCASE("the program") {}
    SUBCASE("the library") {
        start = startLibrary;
    }
    const NewUser user;
    writeText("C:\\name.txt", "昨天葉甫根尼普魯申科來了。\r\n我們見到葉甫根尼普魯申科。\r\n"
                              "老師說葉甫根尼普魯申科很好，\r\n大家都喜歡葉甫根尼普魯申科。\r\n");
    constexpr char spelling[] = "ㄧㄝˋ ㄏㄣˇ ㄕㄣ";
    REQUIRE(PhoneticLine().convert(spelling) == "頁很深");

    const Wizard wizard(start);
    wizard.learnFrom(L"C:\\name.txt");
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert(spelling) == "頁很深");
}

// A name that the table lacks, confirmed again and again: it is learned whole, and none of its pieces.
TEST_CASE("a name of four characters teaches no piece of it") {
    Program (*start)() = startTutor;
    SUBCASE("the program") {}
    SUBCASE("the library") {
        start = startLibrary;
    }
    const NewUser user;
    writeText("C:\\name.txt", "昨天的葉甫根尼，\r\n葉甫根尼\r\n我們見到葉甫根尼了。\r\n葉甫根尼\r\n");
    const std::pair<const char*, const char*> pieces[] = {{"ㄧㄝˋ ㄈㄨˇ", "葉甫"},
                                                          {"ㄈㄨˇ ㄍㄣ", "甫根"},
                                                          {"ㄍㄣ ㄋㄧˊ", "根尼"},
                                                          {"ㄧㄝˋ ㄈㄨˇ ㄍㄣ", "葉甫根"},
                                                          {"ㄈㄨˇ ㄍㄣ ㄋㄧˊ", "甫根尼"}};
    for (const auto& [spelling, piece] : pieces)
        REQUIRE(PhoneticLine().convert(spelling) != piece);

    const Wizard wizard(start);
    wizard.learnFrom(L"C:\\name.txt");
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert("ㄧㄝˋ ㄈㄨˇ ㄍㄣ ㄋㄧˊ") == "葉甫根尼");
    for (const auto& [spelling, piece] : pieces) {
        const std::string_view text = piece;
        CAPTURE(text);
        CHECK(PhoneticLine().convert(spelling) != text);
    }
}

// Foreign names that the table lacks, each too rare to be a word of the text: the character that they
// share is a piece of each, and no word of its own.
TEST_CASE("a character that the text writes only inside names is not learned alone") {
    Program (*start)() = startTutor;
    SUBCASE("the program") {}
    SUBCASE("the library") {
        start = startLibrary;
    }
    const NewUser user;
    writeText("C:\\names.txt", "我們看了狄俄尼索斯的神廟。\r\n他在格拉尼庫斯河打仗。\r\n"
                               "她住在印度尼西亞。\r\n老師說巴尼很好。\r\n");
    constexpr char spelling[] = "ㄋㄧˊ";
    const std::string before = PhoneticLine().convert(spelling);
    REQUIRE(before != "尼");

    const Wizard wizard(start);
    wizard.learnFrom(L"C:\\names.txt");
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert(spelling) == before);
}

// A name comes back between different neighbours. The text also writes its first character at the end
// of other words (設施, 歷史), which says nothing against the name.
TEST_CASE("names are learned from a text, also where it writes their first character at the end of words") {
    const NewUser user;
    writeText("C:\\names.txt",
              "董事長施國泰今天來了。\r\n我們見到施國泰先生。\r\n老師說大家都喜歡施國泰。\r\n"
              "這裡的設施很好。\r\n將神水喝下的史瑞德與驢子。\r\n史瑞德嗅了嗅神水。\r\n"
              "而史瑞德和貓咪成了朋友。\r\n歷史很長。\r\n");
    const std::pair<const char*, const char*> names[] = {{"ㄕ ㄍㄨㄛˊ ㄊㄞˋ", "施國泰"},
                                                         {"ㄕˇ ㄖㄨㄟˋ ㄉㄜˊ", "史瑞德"}};
    for (const auto& [keys, name] : names)
        REQUIRE(PhoneticLine().convert(keys) != name);

    const Wizard wizard(startTutor);
    wizard.learnFrom(L"C:\\names.txt");
    answerBox(L"工作完成");
    for (const auto& [keys, name] : names) {
        const std::string_view text = name;
        CAPTURE(text);
        CHECK(PhoneticLine().convert(keys) == text);
    }
}

TEST_CASE("the bar moves, and Cancel stops the run") {
    const NewUser user;
    std::string novel;
    while (novel.size() < 8'000'000)
        novel += "今天下午，我們到圖書館借書。";
    writeText("C:\\novel.txt", novel + story);

    const Wizard wizard(startTutor);
    wizard.learnFrom(L"C:\\novel.txt");
    const HWND progress = wizard.program.window(nullptr, L"整篇學習精靈：C:\\novel.txt 正在處理中．．．");
    const HWND bar = GetDlgItem(progress, IDC_BAR);
    int earlier = 0;
    REQUIRE(eventually([&] { return (earlier = filledWidth(bar)) > 0; }));
    REQUIRE(eventually([&] { return filledWidth(bar) > earlier; }));
    screenshot("learn-progress", progress);
    click(GetDlgItem(progress, IDCANCEL));
    answerBox(L"使用者中斷");
    CHECK(wizard.program.exitCode() == 1);
    CHECK(PhoneticLine().convert(nameSpelling) != "林鈺璇");
}

TEST_CASE("a failure is told, and no success after it") {
    const NewUser user;
    writeText("C:\\story.txt", story);
    saveRegString("UsrPhDic", "C:\\none\\USER");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", nullptr},
        {L"C:\\none\\*.txt", L"< 檔案開啟失敗 > C:\\NONE\\*.TXT (Open Fail)"},
        {L"C:\\story.txt", L"學習結果無法儲存"},
    };
    for (const auto& [files, message] : cases) {
        const Wizard wizard(startTutor);
        wizard.learnFrom(files);
        if (message)
            answerBox(message);
        CHECK(wizard.program.exitCode() == 1);
    }
}

TEST_CASE("a damaged base of the user's words is named before the run, which could keep nothing") {
    const NewUser user;
    writeText("C:\\story.txt", story);
    const std::string base = user.folder / "USER.UDB";
    const std::string damaged("\1\0\0\0\0\0\0\0\x10\0\0\0", 12); // counts that promise more than there is
    REQUIRE(replaceFile(base, asBytes(damaged)));
    const Wizard wizard(startTutor);
    wizard.learnFrom(L"C:\\story.txt");
    CHECK(answerBox(L"輔助辭典檔已損毀").find(widen(base, CodePage::system)) != std::wstring::npos);
    CHECK(wizard.program.exitCode() == 1);
    CHECK(fileText(base) == damaged);
}

TEST_CASE("without its table the wizard does not start") {
    const std::string path = getAppFullPath(learn::v2pLexicon::fileName);
    REQUIRE(moveFile(path, path + ".kept"));
    for (const wchar_t* reason : {L"不存在", L"不完整"}) {
        const Program program = startTutor();
        CHECK(answerBox(L"資料庫檔 ").find(reason) != std::wstring::npos);
        CHECK(program.exitCode() == 1);
        writeText(path, "short");
    }
    REQUIRE(moveFile(path + ".kept", path));
}

// The last case, because Kavel stays the keyboard after it.
TEST_CASE("a running control centre types a learned name rightly, and keeps both its learning and ours") {
    const Typist notepad;
    CHECK(typed(notepad, nameKeys) != L"林鈺璇");
    const std::wstring uncorrected = typed(notepad, "hjo4x06");
    const std::wstring corrected = typed(notepad, "hjo4x06  ");
    REQUIRE(corrected != uncorrected);
    // A new word of two characters counts from its second correction.
    REQUIRE(typed(notepad, "hjo4x06  ") == corrected);

    writeText("C:\\story.txt", story);
    const Wizard wizard(startTutor);
    wizard.push(IDC_BROWSE);
    screenshot("learn-browse", wizard.program.window(nullptr, L"開啟檔案"));
    chooseFile(wizard.window, "C:\\story.txt");
    REQUIRE(eventually([&] { return textOf(GetDlgItem(wizard.window, IDC_FILE_NAME)) == L"C:\\story.txt"; }));
    screenshot("learn-wizard", wizard.window);
    wizard.push(IDOK);
    answerBox(L"工作完成");
    CHECK(wizard.program.exitCode() == 1);
    CHECK(typed(notepad, nameKeys) == L"林鈺璇");

    typed(notepad, "m4x06  "); // so that the centre has votes to write
    notepad.restartCentre();
    CHECK(typed(notepad, nameKeys) == L"林鈺璇");
    CHECK(typed(notepad, "hjo4x06") == corrected);
}
