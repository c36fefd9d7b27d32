// Each program and library does one real thing. This is the run that proves the 32-bit product; the
// engines' COM classes, glyphswap and KvFtp have 32-bit runs of their own.
#include "dictools/lexforge/resource.h"
#include "dictools/wordforge/resource.h"
#include "libs/kvrc32/kvrc32.h"
#include "libs/kvtbar2/kvtbar2.h"
#include "speech/client/kvvcapi.h"
#include "speech/kvvc32.h"
#include "support/formats/key_table.h"
#include "support/formats/notes_file.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/scenarios/engine_lines.h"
#include "tools/eudcmigrate/test_dictionary.h"

using namespace kavel;
using namespace kavel::test;

namespace {

// A program of the Utils folder, with its main dialog open.
struct Tool {
    Program program;
    HWND window = nullptr;

    // The dialog is known by one of its buttons.
    Tool(const char* name, const wchar_t* button, const std::string& arguments = {})
        : program(getAppFullPath("Utils\\") + name, arguments) {
        REQUIRE(eventually([&] {
            for (const HWND dialog : visibleWindows(WC_DIALOG))
                window = FindWindowExW(dialog, nullptr, L"Button", button) ? dialog : window;
            return window != nullptr;
        }));
        activate(window);
    }
    void fillIn(const wchar_t* text) const {
        SendMessageW(FindWindowExW(window, nullptr, L"Edit", nullptr), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text));
    }
    void confirm() const { click(GetDlgItem(window, IDOK)); }
};

bool contains(const std::string& path, std::string_view text) {
    return fileText(path).find(text) != std::string::npos;
}

} // namespace

TEST_CASE("the libraries answer") {
    CHECK(PhoneticLine().convert("ㄕㄨ ㄖㄨˋ ㄈㄚˇ") == "輸入法");
    CHECK(ShapeLine().convert({"ONF", "VND"}) == "你好");

    char text[MAX_PATH];
    KVVOC_text2ph("銀行", text);
    CHECK(std::string(text) == "ㄧㄣˊ ㄏㄤˊ ");
    REQUIRE(KVVOC_textOutWav("你好", "C:\\hello.wav") == 0);
    CHECK(fileText("C:\\hello.wav").size() > 2000);
    CHECK(KVIME_getIMEName(text, sizeof text) > 0);

    const OwnedLibrary faces(LoadLibraryA(getAppFullPath("kvtbar2.dll").c_str()));
    CHECK(GetObjectType(findExport<decltype(getKvTbarBmpID)>(faces.get(), "getKvTbarBmpID")("bmp_big5")) ==
          OBJ_BITMAP);
    CHECK(GetObjectType(getKvBgBmpID(1)) == OBJ_BITMAP);
}

TEST_CASE("the learning program and library learn a name") {
    writeText("C:\\one.txt", "林鈺璇來了。\r\n林鈺璇走了。\r\n");
    const Tool tutor("tutorw.exe", nullptr);
    tutor.fillIn(L"C:\\one.txt");
    tutor.confirm();
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert("ㄌㄧㄣˊ ㄩˋ ㄒㄩㄢˊ") == "林鈺璇");

    writeText("C:\\two.txt", "陳珮瑜來了。\r\n陳珮瑜走了。\r\n");
    const Program library(systemFolder() + "rundll32.exe",
                          getAppFullPath("Utils\\kvlrnw.dll,kavelAutoLearn"));
    const HWND wizard = library.window(nullptr, L"整篇學習精靈");
    SendMessageW(FindWindowExW(wizard, nullptr, L"Edit", nullptr), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"C:\\two.txt"));
    click(GetDlgItem(wizard, IDOK));
    answerBox(L"工作完成");
    CHECK(PhoneticLine().convert("ㄔㄣˊ ㄆㄟˋ ㄩˊ") == "陳珮瑜");
}

TEST_CASE("the editors import and save") {
    const struct {
        const char* program;
        std::string line;
        std::string saved;
        const wchar_t* report;
    } editors[] = {{"wordforge.exe", "kv 翠嵐", getUddName(), L"共匯入 1 筆"},
                   {"lexforge.exe", "翠嵐 ㄘㄨㄟˋ ㄌㄢˊ", getAppFullPath("PHTAB\\USER.DIC"), nullptr}};
    for (const auto& [program, line, saved, report] : editors) {
        writeText("C:\\import.txt", line + "\r\n");
        const Tool editor(program, nullptr, "PH");
        click(GetDlgItem(editor.window, IDC_IMPORT));
        chooseFile(editor.window, "C:\\import.txt");
        if (report)
            answerBox(report);
        editor.confirm();
        CHECK(editor.program.exitCode() == 1);
        CHECK(contains(saved, "翠嵐"));
    }
}

TEST_CASE("the utilities write their files") {
    const std::string symbols = getAppFullPath("KVSYMBOL.TBL");
    writeText(symbols, "星星 ☆");
    const Tool palette("charpalette.exe", L"匯入");
    palette.confirm();
    CHECK(palette.program.exitCode() == 0);

    const Tool reminder("Reminder.exe", L"儲存");
    reminder.confirm();
    CHECK(reminder.program.exitCode() == 0);
    CHECK(contains(notesFolder() + NotesFile::fileName, "Hi"));

    for (const char* program : {"safekeep.exe", "reinstate.exe"}) {
        const Tool backup(program, L"執行");
        backup.fillIn(L"C:\\");
        backup.confirm();
        answerBox(L"執行成功");
        CHECK(fileText(symbols) == "星星  ☆\r\n");
        removeFile(symbols);
    }

    const eudc::DictionaryKind& kind = eudc::dictionaryKinds[3];
    writeText("C:\\own.dic", dictionaryFile(kind, {{u'\uE000', {15, 14, 6, 1, 1}}}));
    writeValue(createKey(HKEY_CURRENT_USER, kind.registryKey).get(), kind.registryValue, "C:\\own.dic");
    const std::string table = getAppFullPath(cangjieTableLayout.fileName);
    const std::size_t sizeBefore = fileText(table).size();
    CHECK(Program(getAppFullPath("Utils\\eudcmigrate.exe")).exitCode() == 0);
    CHECK(fileText(table).size() > sizeBefore);
}

TEST_CASE("su3cl3 and Enter put two characters into Notepad") {
    const Typist notepad;
    type("su3cl3");
    screenshot("first-line");
    type("\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
}

TEST_CASE("the uninstaller removes the programs") {
    const std::string centre = getAppFullPath(centreFileName);
    CHECK(Program(getAppFullPath("Utils\\Uninstkv.exe")).exitCode() == 0);
    answerBox(L"確定要解除", IDYES);
    answerBox(L"是否保留", IDYES);
    answerBox(L"解除安裝步驟一完畢");
    CHECK_FALSE(fileExists(centre));
    CHECK(getAppPath().empty());
}
