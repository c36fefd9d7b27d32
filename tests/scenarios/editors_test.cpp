// The phrase editor and the word editor, worked with keys and clicks, and what is typed afterwards.
#include "dictools/lexforge/resource.h"
#include "dictools/records/record_store.h"
#include "dictools/wordforge/resource.h"
#include "learn/resource.h"
#include "support/formats/udd_file.h"
#include "support/io/file.h"
#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

#include <map>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr int gbOutput = 2;
constexpr DWORD leftWithOk = 1;

// Started as the control centre starts it.
class Editor {
public:
    Editor(const char* name, const std::string& keys)
        : program_(getAppFullPath("Utils\\") + name, keys + std::to_string(HandleToLong(findCentre()))) {}

    HWND window() {
        const auto findEditor = [&] {
            for (const HWND dialog : visibleWindows(WC_DIALOG))
                window_ = GetDlgItem(dialog, IDC_APPLY) ? dialog : window_;
            return window_ != nullptr;
        };
        REQUIRE(eventually(findEditor));
        return window_;
    }
    HWND item(int id) { return GetDlgItem(window(), id); }
    bool becomesEnabled(int id, bool enabled) {
        return eventually([&] { return (IsWindowEnabled(item(id)) != 0) == enabled; });
    }
    void push(int id) {
        activate(window());
        click(item(id));
    }

    // The lines, each with single blanks and a ';' at its end.
    std::wstring lines() {
        std::wstring all;
        for (LRESULT i = 0; i < SendMessageW(item(IDC_LIST), LB_GETCOUNT, 0, 0); ++i) {
            wchar_t line[128] = {};
            SendMessageW(item(IDC_LIST), LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            for (const wchar_t* unit = line; *unit; ++unit) {
                if (*unit != L' ' || unit[1] > L' ')
                    all += *unit;
            }
            all += L';';
        }
        return all;
    }
    void checkLines(const std::wstring& expected) {
        CHECK_MESSAGE(eventually([&] { return lines() == expected; }), lines());
    }
    void select(int line) {
        activate(window());
        click(item(IDC_LIST), {20, 6});
        while (line-- > 0)
            press(VK_DOWN);
    }

    // Opens the entry dialog and fills fields of it.
    HWND enter(int button, std::initializer_list<std::pair<int, const wchar_t*>> fields) {
        push(button);
        const HWND entry = program_.window(nullptr, button == IDC_ADD ? L"新增" : L"修改");
        for (const auto& [id, text] : fields)
            SendDlgItemMessageW(entry, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        return entry;
    }
    void open(int button, const std::string& path, std::string_view contents) {
        writeText(path, contents);
        push(button);
        chooseFile(window(), path);
    }

    DWORD leave(int button) {
        push(button);
        return exitCode();
    }
    DWORD exitCode() const { return program_.exitCode(); }

private:
    Program program_;
    HWND window_ = nullptr;
};

void confirm(HWND entry) {
    click(GetDlgItem(entry, IDOK));
    REQUIRE(eventually([&] { return !IsWindow(entry); }));
}

void checkTyping(const Notepad& notepad, std::string_view keys, const std::wstring& expected) {
    notepad.clear();
    notepad.waitForCentre();
    type(keys);
    CHECK(notepad.textOnceItIs(expected) == expected);
}

std::string utf16File(std::wstring_view text) {
    return "\xFF\xFE" + std::string(asText(std::as_bytes(std::span(text))));
}

std::string uddFile(std::vector<UddEntry> entries) {
    return std::string(asText(UddFile{std::move(entries)}.serialize()));
}

std::string oldUddFile(std::string_view key, std::string_view phrase) {
    using dictools::padded;
    return padded("\x1ATRANSMUT V1.0", 62) + padded(key, 20) + padded(phrase, 42);
}

// While this lives, no draft of the file can be written.
struct Blocked {
    explicit Blocked(const std::string& path) : draft(draftPathOf(path)) { REQUIRE(createFolder(draft)); }
    ~Blocked() { RemoveDirectoryA(draft.c_str()); }
    std::string draft;
};

} // namespace

TEST_CASE("wordforge converts an old file, imports, edits, and says when it cannot save") {
    const std::string path = getUddName();
    writeText(path, "not a phrase file");
    {
        Editor refusing("wordforge.exe", "CJ");
        const std::wstring told = answerBox(L"不合法的 UDD 檔", IDNO);
        CHECK(told.find(L"KVBOX.BAD") !=
              std::wstring::npos); // what the user can do, and with no tool we lack
        CHECK(told.find(L"TRANSMUT") == std::wstring::npos);
        CHECK(refusing.exitCode() == 0);
        CHECK(fileText(path) == "not a phrase file");
    }
    {
        Editor afresh("wordforge.exe", "CJ");
        answerBox(L"不合法的 UDD 檔", IDYES);
        afresh.checkLines(L"");
        CHECK(fileText(getAppFullPath("KVBOX.BAD")) == "not a phrase file");
        CHECK(afresh.leave(IDCANCEL) == 0);
    }

    writeText(path, oldUddFile("tp", "台北市政府"));
    Editor editor("wordforge.exe", "cj");
    answerBox(L"您使用的是 1.0 版", IDYES);
    editor.checkLines(L"tp 台北市政府;");
    CHECK(fileText(getAppFullPath("KVBOX.~DD")) == oldUddFile("tp", "台北市政府"));

    editor.open(IDC_IMPORT, "C:\\a.txt", "/s 問候\r\nhi 你好 您好\r\ntp 台北市政府\r\n中 文\r\n");
    answerBox(L"line 4, 不合法的自定鍵（含有中文碼）");
    answerBox(L"共匯入 2 筆");
    editor.open(IDC_IMPORT, "C:\\b.txt", utf16File(L"addr 台北市信義區市府路 1號\r\n"));
    answerBox(L"共匯入 2 筆");
    editor.open(IDC_IMPORT, "C:\\c.udd", uddFile({{"HI", "你好"}, {"thx", "謝謝您的來信，祝順心如意。"}}));
    answerBox(L"共匯入 1 筆");
    editor.open(IDC_IMPORT, "C:\\d.UDD", oldUddFile("old", "許功蓋"));
    answerBox(L"共匯入 1 筆");

    editor.select(1);
    editor.push(IDC_DELETE);
    const HWND entry = editor.enter(IDC_MODIFY, {{IDC_KEY, L"a b"}});
    click(GetDlgItem(entry, IDOK));
    answerBox(L"不合法的自定鍵（含有空白）");
    SendDlgItemMessageW(entry, IDC_KEY, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"人弓火"));
    screenshot("wordforge-entry", entry);
    confirm(entry);
    editor.checkLines(
        L"addr 台北市信義區市府路;hi 您好;old 許功蓋;onf 你好;thx 謝謝您的來信，祝順心如意。;tp 台北市政府;");
    screenshot("wordforge", editor.window());
    {
        const Blocked blocked(path);
        editor.push(IDOK);
        answerBox(L"無法寫入");
        CHECK(fileText(path) == uddFile({{"tp", "台北市政府"}}));
    }
    editor.push(IDCANCEL);
    answerBox(L"放棄修改", IDNO);
    CHECK(editor.leave(IDOK) == leftWithOk);
    CHECK(UddFile::parse(asBytes(fileText(path))).value().entries.size() == 6);
    CHECK(fileText(getAppFullPath("KVBOX.~DD")) == uddFile({{"tp", "台北市政府"}})); // over the last backup
}

TEST_CASE("wordforge shows and takes simplified characters, and keeps the traditional ones") {
    const FreshKavel settings({{"OCodePg", gbOutput}});
    writeText(getUddName(), uddFile({{"a", "頭髮發亮"}, {"b", "後來乾杯\xFA\x40"}}));
    Editor editor("wordforge.exe", "PH");
    editor.select(0);

    confirm(editor.enter(IDC_MODIFY, {{IDC_PHRASE, L"头发发亮的汉"}, {IDC_KEY, L"ㄊㄈ"}}));
    editor.open(IDC_IMPORT, "C:\\gb.txt", "z \xD6\xD0\xB9\xFA");
    answerBox(L"共");
    screenshot("wordforge-gb", editor.window());
    CHECK(editor.leave(IDOK) == leftWithOk);
    CHECK(fileText(getUddName()) ==
          uddFile({{"b", "後來乾杯\xFA\x40"}, {"wz", "頭髮發亮的漢"}, {"z", "中國"}}));
}

TEST_CASE("lexforge keeps suppressed words and shorthand, in either engine and either display") {
    const struct {
        const char* keys;
        std::string base;
        int output;
        std::string changes;
        std::wstring shown;
    } cases[] = {
        {"PH", "PHTAB\\USER", gbOutput, "髮廊 ㄈㄚˇ ㄌㄤˊ\r\n%你好 ㄋㄧˇ ㄏㄠˇ\r\n", L"ㄈㄚˇ ㄌㄤˊ 发廊;"},
        {"CJ", "B5TAB\\USER", 1, "髮廊\r\n%你好\r\n", L"髮廊;"},
    };
    for (const auto& [keys, base, output, changes, shown] : cases) {
        const FreshKavel settings({{"OCodePg", output}});
        const std::string path = getAppFullPath(base);
        writeText(path + ".DIC", changes);
        writeText(path + ".BOX", "tp 台北\r\n");
        writeText(getAppFullPath("PHTAB\\KVUDC.TMP"), "  舊的   ㄐㄧㄡˋ ㄉㄜ˙\r\n");
        Editor editor("lexforge.exe", keys);
        editor.checkLines(shown);
        CHECK(editor.becomesEnabled(IDC_LEARN, false));
        const std::string whole = fileText(path + ".UDB");
        const HWND entry = editor.enter(IDC_ADD, {{IDC_WORD, L"天地"}, {IDC_SPELLING, L"ㄊㄧㄢ ㄉㄧˋ"}});
        screenshot(std::string("lexforge-entry-") + keys, entry);
        confirm(entry);
        screenshot(std::string("lexforge-") + keys, editor.window());
        editor.push(IDC_DELETE);
        CHECK(editor.leave(IDOK) == leftWithOk);
        CHECK(fileText(path + ".DIC").find("\r\n髮廊 ") != std::string::npos);

        Editor again("lexforge.exe", keys);
        again.checkLines(shown);
        CHECK(again.leave(IDOK) == leftWithOk);
        CHECK(fileText(path + ".UDB") == whole);
        removeFile(path + ".UDB");
    }
}

TEST_CASE("lexforge names a damaged file of the user's words, and leaves it as it is") {
    const FreshKavel settings;
    const std::string base = getAppFullPath("PHTAB\\USER.UDB");
    const std::string damaged("\1\0\0\0\0\0\0\0\x10\0\0\0", 12); // counts that promise more than there is
    REQUIRE(replaceFile(base, asBytes(damaged)));
    Editor editor("lexforge.exe", "PH");
    const std::wstring told = answerBox(L"無法讀取常用詞彙");
    CHECK(told.find(L"\n\n輔助辭典檔已損毀") != std::wstring::npos); // the line as the user reads it
    CHECK(told.find(widen(base, CodePage::system)) != std::wstring::npos);
    editor.leave(IDCANCEL);
    CHECK(fileText(base) == damaged);
    removeFile(base);
}

TEST_CASE("lexforge lists every word, however many share their Cangjie keys") {
    const FreshKavel settings;
    const int sharedKeys = 60;
    std::string changes;
    for (int i = 0; i < sharedKeys; ++i) {
        const std::string second = Big5Char::fromOrdinal("的"_b5.ordinal() + i).text();
        changes += "日" + second + "\r\n曰" + second + "\r\n";
    }
    const std::string base = getAppFullPath("B5TAB\\USER");
    writeText(base + ".DIC", changes);
    Editor editor("lexforge.exe", "CJ");
    CHECK(SendMessageW(editor.item(IDC_LIST), LB_GETCOUNT, 0, 0) == 2 * sharedKeys);
    CHECK(editor.leave(IDCANCEL) == 0);
    removeFile(base + ".UDB");
}

TEST_CASE("lexforge converts and imports word lists, and will not save over what it could not read") {
    const FreshKavel settings;
    const std::string base = getAppFullPath("PHTAB\\USER");
    writeText(base + ".UDB", "damaged");
    Editor refusing("lexforge.exe", "PH");
    answerBox(L"無法讀取常用詞彙");
    CHECK(refusing.becomesEnabled(IDOK, false));
    CHECK(refusing.leave(IDCANCEL) == 0);
    removeFile(base + ".UDB");

    Editor editor("lexforge.exe", "PH");
    editor.open(IDC_CONVERT, "C:\\words.text", utf16File(L"翠嵐\r\n許功蓋 ㄅ\r\n一二三四五\r\n"));
    answerBox(L"line 3, 不合法的自定詞長度");
    const std::string converted = "翠嵐 ㄘㄨㄟˋ ㄌㄢˊ \r\n許功蓋 ㄒㄩˇ ㄍㄨㄥ ㄍㄞˋ \r\n";
    // The file may show up before the editor has let go of it.
    REQUIRE(eventually([&] {
        const std::optional<Bytes> bytes = readFile("C:\\words.DIC");
        return bytes && asText(*bytes) == converted;
    }));
    editor.open(IDC_CONVERT, "C:\\words.DIC", converted);
    answerBox(L"轉換的結果不可覆蓋");
    editor.open(IDC_CONVERT, base + ".TXT", "翠嵐");
    answerBox(L"轉換的結果不可覆蓋");

    editor.open(IDC_IMPORT, "C:\\words.DIC", converted + converted + "陳怡君 ㄔㄣˊ ㄧˊ ㄐㄩㄣ");
    editor.checkLines(L"ㄒㄩˇ ㄍㄨㄥ ㄍㄞˋ 許功蓋;ㄔㄣˊ ㄧˊ ㄐㄩㄣ 陳怡君;ㄘㄨㄟˋ ㄌㄢˊ 翠嵐;");
    screenshot("lexforge", editor.window());
    const Blocked blocked(base + ".DIC");
    editor.push(IDC_APPLY);
    answerBox(L"無法寫入");
    editor.push(IDCANCEL);
    answerBox(L"放棄修改", IDYES);
    CHECK(editor.exitCode() == 0);
    CHECK(fileText(base + ".DIC").empty());
}

// The user's words are kept in a folder of their own, which the wizard teaches from a story.
struct Learning {
    Learning() {
        saveRegString("UsrPhDic", folder / "USER");
        writeText(folder / "USER.DIC", "翠嵐 ㄘㄨㄟˋ ㄌㄢˊ\r\n天地 ㄊㄧㄢ ㄉㄧˋ");
        std::string story;
        for (int i = 0; i < 4; ++i)
            story += "林鈺璇來了。林鈺璇走了。大家都喜歡林鈺璇。";
        writeText("C:\\story.txt", story);
    }

    static void learn(Editor& editor) {
        editor.push(IDC_LEARN);
        const HWND wizard = waitForWindow(nullptr, L"整篇學習精靈");
        CHECK_FALSE(IsWindowEnabled(editor.window()));
        SendDlgItemMessageW(wizard, IDC_FILE_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\story.txt"));
        click(GetDlgItem(wizard, IDOK));
        answerBox(L"工作完成");
        CHECK(eventually([&] { return editor.lines().find(L"鈺") != std::wstring::npos; }));
    }

    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : listFiles(folder.path()))
            contents[name] = fileText(folder / name);
        return contents;
    }

    const FreshKavel settings;
    const TempFolder folder;
};

TEST_CASE_FIXTURE(Learning,
                  "what the wizard learns joins lexforge's list, and a deleted word does not come back") {
    Editor editor("lexforge.exe", "PH");
    editor.push(IDC_DELETE);
    learn(editor);
    CHECK(editor.lines().find(L"天地") == std::wstring::npos);
    CHECK(editor.leave(IDOK) == leftWithOk);
}

TEST_CASE_FIXTURE(Learning, "Cancel takes back what was learned, and Apply keeps it") {
    Editor editor("lexforge.exe", "PH");
    const std::wstring known = editor.lines();
    const auto before = files();
    learn(editor);
    editor.push(IDCANCEL);
    answerBox(L"放棄修改", IDYES);
    CHECK(editor.exitCode() == 0);
    CHECK((files() == before));

    Editor again("lexforge.exe", "PH");
    again.checkLines(known);
    learn(again);
    again.push(IDC_APPLY);
    REQUIRE(again.becomesEnabled(IDC_APPLY, false));
    CHECK(again.leave(IDCANCEL) == 0);
    Editor later("lexforge.exe", "PH");
    CHECK(later.lines().find(L"鈺") != std::wstring::npos);
    CHECK(later.leave(IDCANCEL) == 0);
}

TEST_CASE("wordforge lists a full file, and says that it takes no more") {
    std::vector<UddEntry> entries;
    for (std::size_t i = 0; i < dictools::RecordStore::maxRecords; ++i)
        entries.push_back({std::to_string(i), "片語"});
    writeText(getUddName(), uddFile(entries));
    Editor editor("wordforge.exe", "PH");
    CHECK(SendMessageW(editor.item(IDC_LIST), LB_GETCOUNT, 0, 0) == std::ssize(entries));
    editor.push(IDC_ADD);
    answerBox(L"本版可使用的詞彙最多為 50000 筆");
    CHECK(editor.leave(IDCANCEL) == 0);
}

TEST_CASE("a phrase can be typed as soon as it is applied") {
    writeText(getUddName(), uddFile({{"tp", "台北"}})); // without a file there is no phrase method
    const Typist notepad({{"ImeID", 4}});
    Editor editor("wordforge.exe", "PH");
    const std::wstring tooLong(41, L'嵐'); // the box takes it, the file does not
    const HWND entry = editor.enter(IDC_ADD, {{IDC_PHRASE, tooLong.c_str()}, {IDC_KEY, L"KV"}});
    click(GetDlgItem(entry, IDOK));
    CHECK(answerBox(L"不合法的自定片語長度").find(L"最長 80 bytes") != std::wstring::npos);
    CHECK(textOf(GetDlgItem(entry, IDC_PHRASE)) == tooLong);
    SendDlgItemMessageW(entry, IDC_PHRASE, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"翠嵐輸入法"));
    confirm(entry);
    editor.push(IDC_APPLY);
    REQUIRE(editor.becomesEnabled(IDC_APPLY, false));
    CHECK(editor.leave(IDCANCEL) == 0);
    checkTyping(notepad, "kv \n", L"翠嵐輸入法");
}

TEST_CASE("a word can be typed as soon as it is saved, in Zhuyin") {
    const Typist notepad({{"AutoLearn", 0}});
    Editor editor("lexforge.exe", "PH");
    const HWND entry = editor.enter(IDC_ADD, {{IDC_WORD, L"脆嵐"}});
    click(GetDlgItem(entry, IDC_SPELL));
    REQUIRE(eventually([&] { return textOf(GetDlgItem(entry, IDC_SPELLING)) == L"ㄘㄨㄟˋ ㄌㄢˊ "; }));
    screenshot("lexforge-entry", entry);
    confirm(entry);
    CHECK(editor.leave(IDOK) == leftWithOk);
    checkTyping(notepad, "hjo4x06\n", L"脆嵐");

    Editor again("lexforge.exe", "PH");
    confirm(again.enter(IDC_MODIFY, {{IDC_WORD, L"粹嵐"}}));
    CHECK(again.leave(IDOK) == leftWithOk);
    checkTyping(notepad, "hjo4x06\n", L"粹嵐");
}

TEST_CASE("a word can be typed as soon as it is saved, in Cangjie") {
    const Typist notepad({{"ImeID", 3}, {"AutoLearn", 0}});
    checkTyping(notepad, "a a \n", L"日日");
    Editor editor("lexforge.exe", "CJ");
    confirm(editor.enter(IDC_ADD, {{IDC_WORD, L"曰曰"}}));
    CHECK(editor.leave(IDOK) == leftWithOk);
    checkTyping(notepad, "a a \n", L"曰曰");
}
