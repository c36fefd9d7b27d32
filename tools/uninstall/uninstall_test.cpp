#include "support/io/path.h"
#include "support/win/folders.h"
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

void install() {
    REQUIRE(Program(sandboxPath("KAVEL_TREE") + "\\Setup.exe", "/quiet \"C:\\Shared Programs\"").exitCode() ==
            0);
}

void startUninstaller() {
    CHECK(Program(folder + "Utils\\Uninstkv.exe").exitCode() == 0);
}

void finishUninstaller() {
    answerBox(L"解除安裝步驟一完畢");
    CHECK(eventually([] { return removeFile(tempFolder() + "Uninstkv.exe"); })); // the copy has ended
}

} // namespace

TEST_CASE("everything of ours goes, and nothing else") {
    const Names systemBefore = filesIn(systemFolder());
    install();
    {
        const Typist notepad;
        type("su3cl3\n");
        REQUIRE(notepad.textOnceItIs(L"你好") == L"你好");
    }
    const std::string neighbour = windowsFolder() + "Application Data\\Halbrook\\other.dat";
    REQUIRE(createFolder(folder + "Doc"));
    for (const std::string& path :
         {folder + "Doc\\theirs.txt", neighbour, notesFolder() + "KvLogo.txt", folder + "KVBOX.~DD"})
        writeText(path, "x");
    const OwnedKey preload = createKey(HKEY_CURRENT_USER, preloadKeyPath);
    writeValue(preload.get(), "1", findKavelLayouts().at(0)); // the one that Wine starts with
    writeValue(preload.get(), "2", "00000409");
    writeValue(preload.get(), "3", findKavelLayouts().at(1));
    writeValue(preload.get(), "4", "00000407");

    startUninstaller();
    answerBox(L"確定要解除翠嵐輸入法 V8", IDYES);
    finishUninstaller();

    CHECK(listed(filesIn(folder)) == "Doc\\theirs.txt ");
    CHECK(listFolder(folder).size() == 1);
    CHECK((filesIn(systemFolder()) == systemBefore));
    CHECK(fileExists(neighbour));
    CHECK_FALSE(folderExists(notesFolder()));
    CHECK(findKavelLayouts().empty());
    CHECK(readValue(preload.get(), "2").value() == "00000407");
    CHECK_FALSE(readValue(preload.get(), "3"));
    CHECK_FALSE(openKey(HKEY_CURRENT_USER, "Software\\Norvane"));
    CHECK_FALSE(openKey(HKEY_LOCAL_MACHINE, "Software\\Norvane"));
    CHECK_FALSE(openKey(HKEY_LOCAL_MACHINE, uninstallKeyPath));
    removeFile(folder + "Doc\\theirs.txt");
}

TEST_CASE("nothing goes while the folder is in doubt or the input method is in use") {
    install();
    const Names installed = filesIn(folder);
    for (const char* doubtful : {"", "C:\\", "Shared Programs", "C:\\windows", "C:\\Shared Programs\\.."}) {
        machineReg().saveSz(installFolderValue, doubtful);
        const Program secondStage(folder + "Utils\\Uninstkv.exe", "12345");
        answerBox(L"找不到");
        CHECK(secondStage.exitCode() == 1);
    }
    machineReg().saveSz(installFolderValue, folder);

    const Typist notepad;
    const Program secondStage(folder + "Utils\\Uninstkv.exe", "12345");
    answerBox(L"確定要解除", IDYES);
    answerBox(L"請結束正在使用中的");
    CHECK(fileExists(systemFolder() + imeFileName));
    CHECK(std::ranges::includes(filesIn(folder), installed));
}

TEST_CASE("the user's work stays when asked for") {
    install();
    const Names usersWork = {"B5TAB\\USER.LRN", "KVBOX.UDD",       "KVIDM.IDM",       "KVSYMBOL.TBL",
                             "Keydef",          "PHTAB\\USER.UDB", "SPKTAB\\USER.DIC"};
    for (const std::string& name : usersWork)
        writeText(folder + name, "mine");
    startUninstaller();
    waitForWindow(nullptr, L"解除安裝");
    startUninstaller(); // leaves the job to the first
    answerBox(L"確定要解除", IDYES);
    answerBox(L"是否保留(Keep)（C:\\Shared Programs\\PHTAB）", IDYES);
    finishUninstaller();
    CHECK(listed(filesIn(folder)) == listed(usersWork));
}
