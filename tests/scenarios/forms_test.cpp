// The symbol editor, the reminders, and backup and restore, worked with keys and clicks.
#include "support/formats/notes_file.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/desktop.h"
#include "tests/driver/input.h"
#include "tests/support/test.h"
#include "tools/backup/archive.h"
#include "tools/backup/resource.h"

#include <commctrl.h>

using namespace kavel;
using namespace kavel::test;

namespace {

struct Form {
    Program program;
    HWND window;

    Form(const char* name, const wchar_t* title)
        : program(getAppFullPath("Utils\\") + name), window(program.window(nullptr, title)) {
        activate(window);
    }
    void push(const wchar_t* button) const { click(controlWithText(window, button)); }
    HWND control(const wchar_t* className, int index = 0) const {
        HWND found = nullptr;
        do
            found = FindWindowExW(window, found, className, nullptr);
        while (index-- > 0);
        return found;
    }
};

void setText(HWND control, const wchar_t* text) {
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

} // namespace

TEST_CASE("charpalette edits, imports and saves the symbol pages") {
    const std::string table = getAppFullPath("KVSYMBOL.TBL");
    writeText(table, ""); // the input method calls it damaged, and so does the editor
    {
        const Program editor(getAppFullPath("Utils\\charpalette.exe"));
        CHECK(answerBox(L"檔案已損毀").find(L"KVSYMBOL.TBL") != std::wstring::npos);
        const HWND window = editor.window(nullptr, L"符號字集管理");
        activate(window);
        click(controlWithText(window, L"取消"));
        editor.exitCode();
        CHECK(fileText(table).empty());
    }
    writeText(table, "標點  ，  ℃  △  Ⅴ\r\n箭頭  ←  →\r\n箭頭  ↑\r\n"); // some faces leave these blank
    writeText("C:\\more.txt", "標點 ！\r\n星星 ☆ ★\r\n");
    const Form form("charpalette.exe", L"符號字集管理");

    click(form.control(WC_LISTVIEW), {20, 28});
    press(VK_END);
    form.push(L"新增符號");
    const HWND cell = form.control(WC_EDIT, 1);
    REQUIRE(eventually([&] { return IsWindowVisible(cell); }));
    setText(cell, L"↓");
    click(form.control(WC_LISTVIEW, 1), {12, 8});
    REQUIRE(eventually([&] { return textOf(cell) == L"↑"; }));
    screenshot("charpalette", form.window);
    form.push(L"更新修改");

    form.push(L"新增類別");
    const HWND naming = form.program.window(nullptr, L"類別名稱");
    setText(FindWindowExW(naming, nullptr, WC_EDIT, nullptr), L"我的");
    screenshot("charpalette-name", naming);
    press(VK_RETURN);
    REQUIRE(eventually([&] { return textOf(form.control(WC_EDIT)) == L"我的"; }));

    form.push(L"匯入");
    chooseFile(form.window, "C:\\more.txt");
    answerBox(L"符號類別總共 1行匯入成功， 1行重複");

    click(form.control(WC_LISTVIEW), {20, 28});
    form.push(L"刪除整列");
    form.push(L"確定");
    CHECK(form.program.exitCode() == 0);
    CHECK(fileText(table) == "箭頭  ←  →\r\n箭頭  ↑  ↓\r\n我的\r\n星星  ☆  ★\r\n");
}

TEST_CASE("Reminder saves today's note and the settings, or says why not") {
    const Form form("Reminder.exe", L"工作提醒");
    form.push(L"新增/修改");
    answerBox(L"請先選擇提醒日期");
    form.push(L"提醒日期");
    REQUIRE(eventually([&] { return IsWindowVisible(form.control(MONTHCAL_CLASS)); }));
    screenshot("reminder-calendar", form.window);
    SYSTEMTIME today;
    GetLocalTime(&today);
    press(VK_RETURN);
    form.push(L"新增/修改");
    answerBox(L"請輸入提醒內容文字");
    setText(form.control(WC_EDIT), L"繳電話費\r\n買牛奶");
    form.push(L"新增/修改");
    form.push(L"暫停澄遠");
    screenshot("reminder", form.window);

    const std::string path = notesFolder() + NotesFile::fileName;
    REQUIRE(createFolder(path));
    form.push(L"儲存");
    answerBox(L"無法寫入");
    RemoveDirectoryA(path.c_str());
    form.push(L"儲存");
    CHECK(form.program.exitCode() == 0);

    const NotesFile notes = NotesFile::parse(fileText(path));
    CHECK(notes.header[1] == "Hi, How are you!");
    CHECK(notes.noteFor({today.wYear, today.wMonth, today.wDay}) == "繳電話費 買牛奶");
    CHECK(getRegString("AniWaitTime") == " 30");
    CHECK(getRegString("PlayAnim2") + getRegString("PlayAnimQz") == "10");
}

TEST_CASE("what safekeep packs, reinstate brings back; a bad archive changes nothing") {
    const std::string files[] = {"KVBOX.UDD", "PHTAB\\USER.OLD", "B5TAB\\USER.~RN"};
    for (const std::string& name : files) {
        createFolder(getAppFullPath(name.substr(0, name.find('\\') + 1)));
        writeText(getAppFullPath(name), name + std::string(3, '\0'));
    }
    const auto execute = [](const Form& form, const wchar_t* location, const wchar_t* answer) {
        setText(GetDlgItem(form.window, IDC_LOCATION), location);
        form.push(L"執行");
        answerBox(answer);
    };
    {
        const Form safekeep("safekeep.exe", L"我的資料備份");
        screenshot("safekeep", safekeep.window);
        execute(safekeep, L"C:\\my backup", L"目的地檔案夾不存在");
        createFolder("C:\\my backup");
        execute(safekeep, L"C:\\my backup", L"執行成功 - 資料備份至C:\\my backup\\kavel_tbl.tar");
    }
    for (const std::string& name : files)
        removeFile(getAppFullPath(name));

    const std::string archive = fileText("C:\\my backup\\kavel_tbl.tar");
    writeText("C:\\cut.tar", archive.substr(0, archive.size() - 1));
    writeText("C:\\climbs.tar", asText(packArchive({{"KVBOX.UDD", {}}, {"../kvbox.udd", {}}}, 0).value()));
    const Form reinstate("reinstate.exe", L"我的資料還原");
    execute(reinstate, L"", L"來源檔案不能為空白");
    execute(reinstate, L"C:\\none.tar", L"來源檔案不存在");
    execute(reinstate, L"C:\\cut.tar", L"執行失敗");
    execute(reinstate, L"C:\\climbs.tar", L"執行失敗");
    writeText("C:\\odd.tar", asText(packArchive({{"KVBOX.UDD\nPHTAB", {}}}, 0).value()));
    execute(reinstate, L"C:\\odd.tar", L"執行失敗 - 備份檔含有不明的檔案 KVBOX.UDD\\x0APHTAB");
    const std::string blocked = getAppFullPath(files[2]);
    createFolder(blocked);
    execute(reinstate, L"C:\\my backup", L"執行失敗 - 無法寫入");
    RemoveDirectoryA(blocked.c_str());
    CHECK_FALSE(fileExists(getAppFullPath(files[0])));

    reinstate.push(L"瀏覽");
    chooseFile(reinstate.window, "C:\\my backup\\kavel_tbl.tar");
    screenshot("reinstate", reinstate.window);
    reinstate.push(L"執行");
    answerBox(L"執行成功");
    for (const std::string& name : files)
        CHECK(fileText(getAppFullPath(name)) == name + std::string(3, '\0'));
}
