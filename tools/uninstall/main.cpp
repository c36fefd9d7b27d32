// Uninstkv: removes Kavel. It lies in the folder that it deletes, so it first starts a copy of itself
// in the temporary folder. With the argument "delprev" it removes what the previous version left.
#include "support/formats/notes_file.h"
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "support/win/shell.h"
#include "support/win/unique_wnd.h"
#include "tools/setup/installation.h"
#include "tools/uninstall/remove_files.h"
#include "tools/uninstall/remove_registry.h"

#include <tlhelp32.h>

#include <algorithm>

namespace kavel {
namespace {

constexpr wchar_t productName[] = L"翠嵐輸入法 V8";
constexpr wchar_t markerClass[] = L"KavelUninstaller";

int ask(std::wstring_view text, std::wstring_view caption, UINT style) {
    return MessageBoxW(nullptr, getAppTxt(text).c_str(), getAppTxt(caption).c_str(),
                       style | MB_SETFOREGROUND);
}

void tellError(std::wstring_view text) {
    ask(text, L"解除安裝錯誤！", MB_ICONERROR);
}

// `programs` names those that are open, a line each.
void tellInUse(std::wstring_view programs = {}) {
    tellError(fillMessage(
        L"請結束正在使用中的%s之後再執行解安裝\n(There is program still running, please end it first!)\n\n%s",
        {productName, programs}));
}

int startCopy() {
    const std::string copy = tempFolder() + "Uninstkv.exe";
    SetCurrentDirectoryA(tempFolder().c_str()); // the copy must not hold on to one of our folders
    if (!CopyFileA(modulePath(nullptr).c_str(), copy.c_str(), FALSE)) {
        const DWORD error = GetLastError();
        const std::wstring path = widen(copy, CodePage::system);
        tellError(L"無法執行 " + path + L'\n' + systemReason(error, path));
        return 1;
    }
    MoveFileExA(copy.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return runExternal(copy, "12345", ShowErrors::yes) ? 0 : 1;
}

int delPreVersionFiles() {
    constexpr const char* files[] = {"KAVEL5.IME", "KVRES32.DLL", "KVVOC32.DLL"};
    removeKavelReg(files[0]);
    for (const std::string& folder : {systemFolder(), getPrevPath()}) {
        for (const char* name : files) {
            if (!folder.empty())
                removeFile(folder + name);
        }
    }
    return 1;
}

const wchar_t* progressTitle() {
    const int country = readCountry();
    return country == countryChina    ? L"移除档案中…"
           : country == countryTaiwan ? L"移除檔案中...."
                                      : L"Removing Files...";
}

// An installer of old may have left a program that removes its Start-menu group.
void removeProgramGroup(const std::string& folder) {
    constexpr DWORD patienceMs = 80'000;
    if (const OwnedHandle remover =
            startProgram(folder + "Utils\\grpclean.exe", narrow(productCaption, CodePage::system)))
        WaitForSingleObject(remover.get(), patienceMs);
}

// How the question names the kind of one of the user's own files.
std::wstring_view kindOf(std::string_view fileName) {
    if (equalIgnoringCase(fileName, NotesFile::fileName))
        return L"工作提醒";
    if (equalIgnoringCase(fileName, symbolTable.name))
        return L"符號表";
    if (equalIgnoringCase(fileName, idiomFile.name))
        return L"成語";
    return L"片語"; // readable or not
}

// The kinds of the user's own files, of those that are there, as the question names them.
std::wstring kindsOfOwnFiles(const std::vector<std::string>& files) {
    constexpr std::wstring_view kinds[] = {L"工作提醒", L"片語", L"符號表", L"成語"};
    std::vector<std::wstring_view> named;
    for (const std::wstring_view kind : kinds) {
        if (std::ranges::any_of(files,
                                [&](const std::string& path) { return kindOf(fileNameOf(path)) == kind; }))
            named.push_back(kind);
    }
    std::wstring text;
    for (std::size_t i = 0; i < named.size(); ++i)
        text.append(i == 0 ? L"" : i + 1 == named.size() ? L"與" : L"、").append(named[i]);
    return text;
}

// A message box wraps a line that is wider than it where it likes, in the middle of a name as well. So a
// long path goes on over more lines, indented, each broken after a backslash.
std::wstring shownPath(const std::string& path) {
    constexpr std::size_t lineWidth = 34; // in half-width characters: what the narrowest box holds
    const std::wstring_view indent = L"  ";
    const std::wstring whole = widen(path, CodePage::system);
    std::wstring shown;
    std::size_t width = 0;
    for (std::size_t start = 0; start < whole.size();) {
        const std::size_t end = std::min(whole.find(L'\\', start), whole.size() - 1) + 1;
        const std::wstring_view name = std::wstring_view(whole).substr(start, end - start);
        const std::size_t nameWidth = narrow(name, CodePage::system).size();
        if (width > indent.size() && width + nameWidth > lineWidth) {
            shown.append(L"\n").append(indent);
            width = indent.size();
        }
        shown += name;
        width += nameWidth;
        start = end;
    }
    return shown;
}

// Once the phonetic words stay, so do the others, and the user's other files, as they are all of a piece
// with them.
KeptFiles askWhatToKeep(const std::string& folder) {
    KeptFiles kept;
    const auto keepsAll = [&] { return !kept.folders.empty() && kept.folders.front() == userFileFolders[0]; };
    for (const char* tables : userFileFolders) {
        if (!hasUserFiles(folder + tables))
            continue;
        const std::wstring question = fillMessage(L"是否保留(Keep)（%s）之常用詞彙(USER.*)？(Y/N)",
                                                  {widen(folder + tables, CodePage::system)});
        if (keepsAll() || ask(question, productName, MB_YESNO | MB_ICONQUESTION) == IDYES)
            kept.folders.emplace_back(tables);
    }
    const std::vector<std::string> own = ownFilesOfUser(folder);
    if (own.empty())
        return kept;
    std::wstring names;
    for (const std::string& path : own)
        names += L'\n' + shownPath(path);
    const std::wstring question =
        fillMessage(L"是否保留(Keep)您的%s？(Y/N)\n%s", {kindsOfOwnFiles(own), names});
    if (keepsAll() || ask(question, productName, MB_YESNO | MB_ICONQUESTION) == IDYES)
        kept.files = own;
    return kept;
}

// The programs of ours that run from the install folder, by their file names; the control centre is not
// among them, as it is asked to quit, nor is the uninstaller that started this copy and may not have
// ended yet.
std::vector<std::string> openPrograms(const std::string& folder) {
    std::vector<std::string> names;
    const OwnedHandle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (processes.get() == INVALID_HANDLE_VALUE)
        return names;
    PROCESSENTRY32W process{};
    process.dwSize = sizeof process;
    for (bool more = Process32FirstW(processes.get(), &process); more;
         more = Process32NextW(processes.get(), &process)) {
        if (process.th32ProcessID == GetCurrentProcessId())
            continue;
        // The first module of a process is its program.
        const OwnedHandle modules(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process.th32ProcessID));
        MODULEENTRY32W program{};
        program.dwSize = sizeof program;
        if (modules.get() == INVALID_HANDLE_VALUE || !Module32FirstW(modules.get(), &program))
            continue;
        const std::string path = narrow(program.szExePath, CodePage::system);
        const std::string_view name = fileNameOf(path);
        if (path.size() > folder.size() &&
            equalIgnoringCase(std::string_view(path).substr(0, folder.size()), folder) &&
            !equalIgnoringCase(name, centreFileName) && !equalIgnoringCase(name, "Uninstkv.exe") &&
            std::ranges::find(names, name) == names.end())
            names.emplace_back(name);
    }
    return names;
}

// A program of ours that is open holds its files, and may save over what the user chose to keep.
bool refusesWhileOpen(const std::string& folder) {
    const std::vector<std::string> open = openPrograms(folder);
    if (open.empty())
        return false;
    std::wstring names;
    for (const std::string& name : open)
        names += widen(name, CodePage::system) + L'\n';
    tellInUse(names);
    return true;
}

// How many files wait for the next start of Windows.
int doUninstall(const std::string& folder, const KeptFiles& kept) {
    const WaitCursor waiting;
    constexpr int announcedUnits = 100;
    progressWnd progress;
    progress.createWnd(L"KavelUninstallV1.2", progressTitle(), nullptr);
    progress.initialStep(announcedUnits);
    removeProgramGroup(folder);
    removeKavelReg(imeFileName);
    FileRemover remover(folder, progress);
    remover.removeAll(kept);
    removeProductReg();
    progress.destroyWnd();
    return remover.waitingForRestart();
}

enum class ModuleGone { now, atRestart, never };

// Every program that has our keyboard holds the module loaded, the desktop among them, and none of them
// lets go before it ends; such a module is moved aside, and Windows deletes it at its next start.
ModuleGone removeImeModule() {
    const std::string module = systemFolder() + imeFileName;
    if (!stopCentre())
        return ModuleGone::never;
    if (!fileExists(module) || removeFile(module))
        return ModuleGone::now;
    return moveAside(module, tempFolder()) ? ModuleGone::atRestart : ModuleGone::never;
}

std::wstring finishedText(int waiting, CodePage codePage) {
    std::wstring text = getAppTxt(L"解除安裝步驟一完畢(Uninstall step 1 Complete)", codePage);
    if (waiting == 0)
        return text;
    const std::wstring count = std::to_wstring(waiting);
    const std::wstring english = waiting == 1 ? L"(%s file in use will be removed when Windows restarts.)"
                                              : L"(%s files in use will be removed when Windows restarts.)";
    return text + getAppTxt(fillMessage(L"\n\n%s 個使用中的檔案要等 Windows 重新開機後才會刪除。\n" + english,
                                        {count, count}),
                            codePage);
}

// A program that has our keyboard starts the control centre again when it gets the focus back, as it
// does when one of our boxes closes. So the centre's program goes as soon as no centre runs it.
void removeCentreProgram(const std::string& folder) {
    constexpr int attempts = 5;
    for (int i = 0; i < attempts && stopCentre(); ++i) {
        if (removeFile(folder + centreFileName))
            return;
    }
}

int uninstall() {
    const OwnedWindow marker = createUniqueWnd(markerClass);
    const std::string folder = getAppPath();
    if (!isInstallFolder(folder)) {
        tellError(L"找不到翠嵐輸入法的安裝資料夾。");
        return 1;
    }
    MessageBeep(MB_OK);
    MessageBeep(MB_OK);
    if (ask(fillMessage(L"確定要解除%s(Sure of Uninstall)？\n\n", {productName}), L"解除安裝", MB_YESNO) !=
        IDYES)
        return 0;
    if (refusesWhileOpen(folder))
        return 0;
    // Before the control centre is stopped: while a question waits, a program that has our keyboard
    // would start it again.
    const KeptFiles kept = askWhatToKeep(folder);
    if (refusesWhileOpen(folder))
        return 0; // opened while a question waited
    const ModuleGone module = removeImeModule();
    if (module == ModuleGone::never) {
        tellInUse();
        return 0;
    }
    removeCentreProgram(folder);
    const std::wstring caption = getAppTxt(productName);
    const CodePage codePage = displayCodePage(); // while the setting is there
    const int waiting = doUninstall(folder, kept) + (module == ModuleGone::atRestart ? 1 : 0);
    const std::wstring finished = finishedText(waiting, codePage);
    MessageBoxW(nullptr, finished.c_str(), caption.c_str(), MB_SETFOREGROUND);
    return 0;
}

} // namespace
} // namespace kavel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    using namespace kavel;
    keepImeOut();
    const std::string_view argument = trimBlanks(commandLine);
    if (equalIgnoringCase(argument, "delprev"))
        return delPreVersionFiles();
    if (FindWindowW(markerClass, nullptr))
        return 0; // it is waiting for an answer already
    const bool isCopy = !argument.empty() || equalIgnoringCase(folderOf(modulePath(nullptr)), tempFolder());
    return isCopy ? uninstall() : startCopy();
}
