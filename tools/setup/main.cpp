// Setup [/quiet] [FOLDER]: installs the tree that it lies in. With /quiet it opens no window, and
// tells of a failure on the standard error.
#include "support/io/path.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "tools/setup/install.h"
#include "tools/setup/installation.h"

#include <shellapi.h>

#include <cstdio>

using namespace kavel;

namespace {

struct Options {
    bool quiet = false;
    std::string folder;
};

std::string fullPathOf(const wchar_t* path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path, MAX_PATH, full, nullptr);
    return narrow(length > 0 && length < MAX_PATH ? full : path, CodePage::system);
}

Options readOptions() {
    Options options{.folder = installFolderOrDefault()};
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        if (lstrcmpiW(arguments[i], L"/quiet") == 0)
            options.quiet = true;
        else
            options.folder = fullPathOf(arguments[i]);
    }
    LocalFree(arguments);
    return options;
}

int ask(const std::wstring& text, UINT style) {
    return MessageBoxW(nullptr, text.c_str(), productCaption, style | MB_SETFOREGROUND);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    keepImeOut();
    const Options options = readOptions();
    const std::wstring question =
        fillMessage(L"要將翠嵐輸入法安裝到 %s 嗎？", {widen(options.folder, CodePage::system)});
    if (!options.quiet && ask(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 2;
    try {
        install(std::string(folderOf(modulePath(nullptr))), options.folder);
    } catch (const InstallError& error) {
        if (options.quiet)
            std::fprintf(stderr, "%s\n", narrow(error.text, CodePage::utf8).c_str());
        else
            ask(L"安裝失敗：" + error.text, MB_ICONERROR);
        return 1;
    }
    if (!options.quiet)
        ask(L"安裝完成。請從語言列選擇「翠嵐輸入法」。", MB_ICONINFORMATION);
    return 0;
}
