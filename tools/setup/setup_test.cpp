#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/registry.h"
#include "tests/driver/desktop.h"
#include "tests/support/test.h"
#include "tools/setup/installation.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

const std::string folder = "C:\\Program Files\\成功 Kavel\\";

std::string setupPath() {
    return sandboxPath("KAVEL_TREE") + "\\Setup.exe";
}

} // namespace

TEST_CASE("a failure is told, and nothing is registered") {
    writeText("C:\\taken", "a file");
    const Program setup(setupPath(), "C:\\taken\\Kavel");
    answerBox(L"要將翠嵐輸入法安裝到 C:\\taken");
    answerBox(L"安裝失敗：無法建立資料夾");
    CHECK(setup.exitCode() == 1);
    CHECK(Program(setupPath(), "/quiet C:\\").exitCode() == 1);

    const TempFolder downloads; // Setup alone, among other people's files
    writeText(downloads / "Setup.exe", fileText(setupPath()));
    CHECK(Program(downloads / "Setup.exe", "/quiet").exitCode() == 1);
    CHECK(getAppPath() == "");
}

TEST_CASE("Setup fills a fresh system, and a second run mends it and keeps the user's files") {
    REQUIRE(Program(setupPath(), "/quiet \"C:\\Program Files\\成功 Kavel\"").exitCode() == 0);
    CHECK(getAppPath() == folder);
    CHECK(machineReg().getSz(centrePathValue) == folder + "kavel8.exe");
    CHECK(readValue(openKey(HKEY_LOCAL_MACHINE, uninstallKeyPath).get(), "UninstallString").value() ==
          '"' + folder + "Utils\\Uninstkv.exe\"");
    for (const std::string& name : listFiles(sandboxPath("KAVEL_TREE"))) {
        const std::string path =
            name.starts_with("System\\") ? systemFolder() + name.substr(7) : folder + name;
        CHECK_MESSAGE(fileExists(path), path);
    }

    writeText(folder + "KVSYMBOL.TBL", "mine");
    writeText(folder + "USER.DIC", "mine");
    writeText(folder + "NOTICE.txt", "damaged");
    const OwnedLibrary inUse = loadUtilsLibrary("glyphswap.dll");
    REQUIRE(Program(setupPath(), "/quiet").exitCode() == 0);
    CHECK(fileText(folder + "KVSYMBOL.TBL") == "mine");
    CHECK(fileText(folder + "USER.DIC") == "mine");
    CHECK(fileText(folder + "NOTICE.txt").starts_with("Kavel"));
    CHECK(Program(folder + "Setup.exe", "/quiet").exitCode() == 0);
    const std::vector<std::string> installed = readInstalledList(folder);
    CHECK(installed.size() == listFiles(sandboxPath("KAVEL_TREE")).size()); // not the user's files
    CHECK(std::ranges::count(installed, "System\\Kavel6.Ime") == 1);

    REQUIRE(findKavelLayouts().size() == 1);
    const OwnedKey preload = openKey(HKEY_CURRENT_USER, preloadKeyPath);
    int listed = 0;
    for (const char* place : {"1", "2", "3"})
        listed += readValue(preload.get(), place) == findKavelLayouts()[0];
    CHECK(listed == 1);
}
