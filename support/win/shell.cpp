// The shell and the open-file dialog.
#include "support/win/shell.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "support/win/module.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

namespace kavel {

std::wstring cannotOpenText(const std::string& target, DWORD error) {
    const std::string lower = toLowerAscii(target);
    const bool isAddress = lower.starts_with("http://") || lower.starts_with("https://");
    const std::wstring what = widen(target, CodePage::system);
    return fillMessage(isAddress ? L"無法開啟網址 %s\n\n%s" : L"無法開啟 %s\n\n%s",
                       {what, systemReason(error, what)});
}

bool runExternal(const std::string& name, const std::string& parameters, ShowErrors showErrors) {
    const WaitCursor waiting;
    const std::string lowerName = toLowerAscii(name);
    const bool isAddress = lowerName.starts_with("http://") || lowerName.starts_with("https://");
    const std::string folder = name.find(':') == std::string::npos ? getAppPath() : "";

    constexpr INT_PTR lastErrorResult = 32;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", name.c_str(), parameters.c_str(),
                                           folder.empty() ? nullptr : folder.c_str(),
                                           isAddress ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) > lastErrorResult)
        return true;
    if (showErrors == ShowErrors::yes) {
        const std::wstring text = cannotOpenText(folder + name, GetLastError());
        MessageBoxW(GetFocus(), text.c_str(), productCaption, MB_OK | MB_ICONWARNING);
    }
    return false;
}

std::optional<std::string> fileExist(const std::string& folder, const std::string& name) {
    WIN32_FIND_DATAA found;
    if (!OwnedSearch(nullIfInvalid(FindFirstFileA(joinPath(folder, name).c_str(), &found))))
        return std::nullopt;
    return found.cAlternateFileName[0] ? found.cAlternateFileName : found.cFileName;
}

std::optional<std::string> getFile(HWND owner, std::wstring filter, const std::string& initialFolder,
                                   const std::wstring& title, int shownFilter) {
    static bool isOpen = false;
    if (isOpen)
        return std::nullopt;
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring folder = widen(initialFolder, CodePage::system);
    wchar_t path[MAX_PATH] = L"";

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(shownFilter);
    dialog.lpstrFile = path;
    dialog.nMaxFile = std::size(path);
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = L"*";
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;

    isOpen = true;
    const bool chosen = GetOpenFileNameW(&dialog);
    isOpen = false;
    return chosen ? std::optional(narrow(path, CodePage::system)) : std::nullopt;
}

std::optional<Bytes> readForEditing(const std::string& path, const wchar_t* caption) {
    std::optional<Bytes> contents = readIfThere(path);
    if (!contents)
        MessageBoxW(nullptr, (L"無法讀取 " + widen(path, CodePage::system)).c_str(), caption, MB_ICONERROR);
    return contents;
}

std::optional<std::string> getFolder(HWND owner, const std::wstring& instruction) {
    BROWSEINFOW browser{};
    browser.hwndOwner = owner;
    browser.lpszTitle = instruction.c_str();
    browser.ulFlags = BIF_RETURNONLYFSDIRS;
    const LPITEMIDLIST chosen = SHBrowseForFolderW(&browser);
    char path[MAX_PATH];
    const bool found = chosen && SHGetPathFromIDListA(chosen, path);
    ILFree(chosen);
    return found ? std::optional<std::string>(path) : std::nullopt;
}

WNDCLASSW plainWindowClass(const wchar_t* className) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = thisModule();
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = className;
    return windowClass;
}

} // namespace kavel
