#include "support/io/path.h"
#include "support/win/folders.h"
#include "support/win/handles.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"
#include "tools/setup/installation.h"

#include <algorithm>
#include <set>

using namespace kavel;
using namespace kavel::test;

namespace {

const std::string folder = "C:\\Shared Programs\\";

using Names = std::set<std::string>;

Names filesIn(const std::string& path) {
    const std::vector<std::string> files = listFiles(path);
    return {files.begin(), files.end()};
}

std::string listed(const Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + ' ';
    return text;
}

// A box wraps a line that is wider than its text where it likes, in the middle of a name as well.
bool linesFit(HWND box) {
    const HWND label = GetDlgItem(box, messageBoxTextId);
    RECT area;
    GetClientRect(label, &area);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    bool fit = true;
    const std::wstring text = textOf(label);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        SIZE size;
        GetTextExtentPoint32W(screen, text.data() + start, static_cast<int>(end - start), &size);
        fit = fit && size.cx <= area.right;
        start = end + 1;
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return fit;
}

void install() {
    REQUIRE(Program(sandboxPath("KAVEL_TREE") + "\\Setup.exe", "/quiet \"C:\\Shared Programs\"").exitCode() ==
            0);
}

void startUninstaller() {
    CHECK(Program(folder + "Utils\\Uninstkv.exe").exitCode() == 0);
}

std::wstring finishUninstaller() {
    const std::wstring told = answerBox(L"解除安裝步驟一完畢");
    CHECK(eventually([] { return removeFile(tempFolder() + "Uninstkv.exe"); })); // the copy has ended
    return told;
}

} // namespace

// Another program's files, in each folder that we put files in.
const Names theirs = {"B5TAB\\theirs.txt",      "Help\\theirs.txt",  "PHTAB\\notes.txt", "SPKTAB\\mine.wav",
                      "Utils\\Other\\deep.txt", "Utils\\theirs.txt", "theirs.txt"};

TEST_CASE("everything of ours goes, and nothing else") {
    const Names systemBefore = filesIn(systemFolder());
    install();
    const Typist notepad; // holds the module loaded all along, as every program with our keyboard does
    type("su3cl3\n");
    REQUIRE(notepad.textOnceItIs(L"你好") == L"你好");
    const std::string neighbour = windowsFolder() + "Application Data\\Halbrook\\other.dat";
    for (const std::string& name : theirs)
        REQUIRE(createFolder(std::string(folderOf(folder + name))));
    for (const std::string& name : theirs)
        writeText(folder + name, "theirs");
    // Ours, changed by the user or made by the programs, with phrases that the phrase editor put aside as
    // damaged; the symbol pages are as we shipped them.
    for (const char* name : {"KVSYMBOL.~BL", "KVIDM.IDM", "Keydef", "KVBOX.UDD", "KVBOX.~DD", "KVBOX.BAD",
                             "KVBOX-1.BAD", "SPKTAB\\KvTTS001.wav"})
        writeText(folder + name, "ours");
    for (const std::string& path : {neighbour, notesFolder() + "KvLogo.txt"})
        writeText(path, "x");
    const OwnedKey preload = createKey(HKEY_CURRENT_USER, preloadKeyPath);
    writeValue(preload.get(), "1", findKavelLayouts().at(0)); // the one that Wine starts with
    writeValue(preload.get(), "2", "00000409");
    writeValue(preload.get(), "3", findKavelLayouts().at(1));
    writeValue(preload.get(), "4", "00000407");

    startUninstaller();
    answerBox(L"確定要解除翠嵐輸入法 V8", IDYES);
    // The question names the kinds of file that are there.
    const HWND box = waitForWindow(L"#32770", L"翠嵐輸入法 V8");
    screenshot("uninstall-keep", box);
    CHECK(linesFit(box)); // a long path is broken after a backslash instead
    const std::wstring question = answerBox(L"是否保留(Keep)您的工作提醒、片語與成語？(Y/N)", IDNO);
    for (const wchar_t* name : {L"KVBOX.UDD", L"KVBOX.BAD", L"KVBOX-1.BAD", L"KVIDM.IDM", L"KvLogo.txt"})
        CHECK_MESSAGE(question.find(name) != std::wstring::npos, name);
    CHECK(question.find(L"KVSYMBOL") == std::wstring::npos);
    // Notepad still holds the module, which can only go when Windows starts again.
    const std::wstring finished = finishUninstaller();
    CHECK(finished.find(L"1 個使用中的檔案要等 Windows 重新開機後才會刪除") != std::wstring::npos);
    CHECK(finished.find(L"(1 file in use will be removed when Windows restarts.)") != std::wstring::npos);

    CHECK(listed(filesIn(folder)) == listed(theirs));
    CHECK((filesIn(systemFolder()) == systemBefore));
    CHECK(fileExists(neighbour));
    CHECK_FALSE(folderExists(notesFolder()));
    CHECK(findKavelLayouts().empty());
    CHECK(readValue(preload.get(), "2").value() == "00000407");
    CHECK_FALSE(readValue(preload.get(), "3"));
    CHECK_FALSE(openKey(HKEY_CURRENT_USER, "Software\\Norvane"));
    CHECK_FALSE(openKey(HKEY_LOCAL_MACHINE, "Software\\Norvane"));
    CHECK_FALSE(openKey(HKEY_LOCAL_MACHINE, uninstallKeyPath));
    for (const std::string& name : theirs)
        removeFile(folder + name);
    for (const char* name : {"Utils\\Other", "Utils", "Help", "PHTAB", "B5TAB", "SPKTAB", ""})
        RemoveDirectoryA((folder + name).c_str());
}

TEST_CASE("nothing goes while the folder is in doubt or the input method or one of our programs is in use") {
    install();
    const Names installed = filesIn(folder);
    for (const char* doubtful : {"", "C:\\", "Shared Programs", "C:\\windows", "C:\\Shared Programs\\.."}) {
        machineReg().saveSz(installFolderValue, doubtful);
        const Program secondStage(folder + "Utils\\Uninstkv.exe", "12345");
        answerBox(L"找不到");
        CHECK(secondStage.exitCode() == 1);
    }
    machineReg().saveSz(installFolderValue, folder);

    // A program of ours that is open holds its files, which would wait for Windows to start again.
    {
        const Program editor(folder + "Utils\\wordforge.exe", "PH");
        editor.window();
        const Program secondStage(folder + "Utils\\Uninstkv.exe", "12345");
        answerBox(L"確定要解除", IDYES);
        CHECK(answerBox(L"請結束正在使用中的").find(L"wordforge.exe") != std::wstring::npos);
        CHECK(secondStage.exitCode() == 0);
        CHECK(editor.isRunning());
        CHECK(std::ranges::includes(filesIn(folder), installed));
    }
    for (const std::string& made : filesIn(folder)) {
        if (!installed.contains(made))
            removeFile(folder + made); // the user's phrases that the editor began, which would be asked of
    }

    const std::string module = systemFolder() + imeFileName;
    const OwnedHandle held(CreateFileA(module.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    REQUIRE(held.get() != INVALID_HANDLE_VALUE);
    const Program secondStage(folder + "Utils\\Uninstkv.exe", "12345");
    answerBox(L"確定要解除", IDYES);
    answerBox(L"請結束正在使用中的");
    CHECK(fileExists(systemFolder() + imeFileName));
    CHECK(std::ranges::includes(filesIn(folder), installed));
}

TEST_CASE("the user's words and other files stay when asked for, and the folders that hold them") {
    install();
    const Names words = {"B5TAB\\USER.LRN", "PHTAB\\USER.UDB", "PHTAB\\USER.~DB", "SPKTAB\\USER.DIC"};
    const Names own = {"KVBOX.UDD", "KVBOX.~DD", "KVBOX.BAD", "KVIDM.IDM", "KVSYMBOL.TBL", "KVSYMBOL.~BL"};
    for (const std::string& name : words)
        writeText(folder + name, "mine");
    for (const std::string& name : own)
        writeText(folder + name, "mine");
    writeText(folder + "Keydef", "mine");
    const std::string notes = notesFolder() + "KvLogo.txt";
    writeText(notes, "mine");
    startUninstaller();
    waitForWindow(nullptr, L"解除安裝");
    startUninstaller(); // leaves the job to the first
    answerBox(L"確定要解除", IDYES);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\PHTAB）", IDYES);
    finishUninstaller();
    Names kept = words;
    kept.insert(own.begin(), own.end());
    CHECK(listed(filesIn(folder)) == listed(kept));
    CHECK(fileText(notes) == "mine");

    // Asked one by one, each folder goes its own way, and the other files theirs.
    install();
    startUninstaller();
    answerBox(L"確定要解除", IDYES);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\PHTAB）", IDNO);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\B5TAB）", IDYES);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\SPKTAB）", IDNO);
    const std::wstring question = answerBox(L"是否保留(Keep)您的工作提醒、片語、符號表與成語？(Y/N)", IDNO);
    for (const wchar_t* name : {L"KVSYMBOL.TBL", L"KVIDM.IDM", L"KVBOX.BAD"})
        CHECK_MESSAGE(question.find(name) != std::wstring::npos, name);
    finishUninstaller();
    CHECK(listed(filesIn(folder)) == "B5TAB\\USER.LRN ");
    CHECK(listFolder(folder).size() == 1);
    CHECK_FALSE(folderExists(notesFolder()));

    // The symbol pages and the idioms as we shipped them are not the user's, also when Setup finds them
    // in place as we ship them and knew nothing of them before.
    install();
    for (const ShippedUserFile& file : shippedUserFiles)
        machineReg().delSz(file.stampValue);
    install();
    writeText(folder + "KVBOX.UDD", "mine");
    startUninstaller();
    answerBox(L"確定要解除", IDYES);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\B5TAB）", IDYES);
    const std::wstring phrasesOnly = answerBox(L"是否保留(Keep)您的片語？(Y/N)", IDYES);
    CHECK(phrasesOnly.find(L"KVSYMBOL.TBL") == std::wstring::npos);
    CHECK(phrasesOnly.find(L"KVIDM.IDM") == std::wstring::npos);
    finishUninstaller();
    CHECK(listed(filesIn(folder)) == "B5TAB\\USER.LRN KVBOX.UDD ");
}
