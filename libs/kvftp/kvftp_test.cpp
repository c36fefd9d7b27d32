#include "libs/kvftp/kvftp.h"

#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/handles.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "tests/driver/desktop.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

std::wstring shownError;

void CALLBACK closeErrorBox(HWND, UINT, UINT_PTR, DWORD) {
    for (const HWND box : visibleWindows(nullptr, L"Error")) {
        shownError = textOf(GetDlgItem(box, messageBoxTextId));
        EndDialog(box, IDOK);
    }
}

} // namespace

TEST_CASE("a download replaces the local file only when it succeeds, and no other file") {
    std::string contents;
    for (int i = 0; i < 300'000; ++i)
        contents += static_cast<char>(i * 7 + i / 256);
    writeText(sandboxPath("KAVEL_FTP_ROOT") + "\\data.bin", contents);
    const char* server = std::getenv("KAVEL_FTP_SERVER");

    const OwnedLibrary library = loadUtilsLibrary("KvFtp.dll");
    auto* get = findExport<decltype(KVFTP_get)>(library.get(), "KVFTP_get");
    REQUIRE((get != nullptr));
    const TempFolder folder;
    const std::string local = folder / "local.bin";
    writeText(local, "old");
    const std::string neighbour = local + ".part"; // a name that a download could think its own
    writeText(neighbour, "mine");
    SetTimer(nullptr, 0, 20, closeErrorBox);

    CHECK(get(local.c_str(), "127.255.255.254", "data.bin") == -1);
    CHECK(shownError.empty());
    CHECK(get(local.c_str(), server, "missing.bin") == -1);
    CHECK(shownError.starts_with(L"ftp://" + widen(server, CodePage::system) + L"/missing.bin error code: "));
    CHECK(fileText(local) == "old");
    CHECK(fileText(neighbour) == "mine");
    CHECK(listFolder(folder.path()).size() == 2);

    CHECK(get(local.c_str(), server, "data.bin") == 0);
    CHECK((fileText(local) == contents));
    CHECK(fileText(neighbour) == "mine");
    CHECK(listFolder(folder.path()).size() == 2);

    // A local file that another program holds cannot be replaced: the box names it, and it stays.
    writeText(local, "kept");
    {
        const OwnedHandle held(
            CreateFileA(local.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        REQUIRE(held.get() != INVALID_HANDLE_VALUE);
        CHECK(get(local.c_str(), server, "data.bin") == -1);
        CHECK(shownError.starts_with(widen(local, CodePage::system) + L" error code: "));
    }
    CHECK(fileText(local) == "kept");
    CHECK(listFolder(folder.path()).size() == 2);
}
