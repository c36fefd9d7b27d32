// Message boxes, choosers, and opening what the user asks for.
#include "control/ui/dialogs.h"

#include "control/ui/display_text.h"
#include "control/ui/host.h"
#include "control/ui/msg_wnd.h"
#include "control/ui/wnd_table.h"
#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "support/win/registry.h"
#include "support/win/shell.h"

#include <commdlg.h>
#include <shellapi.h>

namespace kavel {
namespace {

// Under Wine with no window manager, an application takes the display's keyboard focus, as it is activated,
// with the time of the last message that it took, and the display ignores a request older than its last
// change of focus: the one that the box made. So the application first takes a message of now.
void giveActivationBack(HWND window) {
    constexpr UINT answerMs = 1000;
    PostMessageW(window, WM_NULL, 0, 0);
    for (int i = 0; i < 2; ++i)
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, answerMs, nullptr);
    SetForegroundWindow(window);
}

int showBox(const std::wstring& text, UINT type) {
    ReplyMessage(TRUE); // the application whose key led here must not wait for the user
    // Closed, the box leaves the activation with one of our windows, such as an open dialog or the owner
    // of a menu, and then the keys go nowhere: the application that the user was typing into gets them
    // back, also when one of our menus had the activation as the box opened.
    HWND typedInto = GetForegroundWindow();
    DWORD owner = 0;
    GetWindowThreadProcessId(typedInto, &owner);
    if (owner == GetCurrentProcessId()) // a menu of ours has it
        typedInto = uiHost().typedIntoWindow();
    const int answer =
        MessageBoxW(nullptr, text.c_str(), getAppTxt(productCaption).c_str(), type | MB_SYSTEMMODAL);
    if (IsWindow(typedInto) && GetForegroundWindow() != typedInto)
        giveActivationBack(typedInto);
    return answer;
}

bool isDocument(std::string_view target) {
    const std::string extension = toLowerAscii(extensionOf(target));
    return extension == ".htm" || extension == ".html" || extension == ".xls";
}

bool openInShell(const std::string& target, const std::string& parameters, int show) {
    SHELLEXECUTEINFOA request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.lpVerb = "open";
    request.lpFile = target.c_str();
    request.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    request.nShow = show;
    return ShellExecuteExA(&request);
}

// Nothing when it has started, else Windows' reason.
std::optional<DWORD> launch(const std::string& target, const std::string& parameters) {
    const WaitCursor waiting;
    bool started;
    if (isWebAddress(target))
        started = openInShell(target, parameters, SW_MAXIMIZE);
    else if (isDocument(target))
        started = openInShell(target, parameters, SW_SHOW);
    else
        started = startProgram(target, parameters) != nullptr;
    return started ? std::nullopt : std::optional(GetLastError());
}

} // namespace

void showMsgBox(std::string_view text, UINT type) {
    static const bool wantsBoxes = getRegInt("ShowDebugMsg", 0) != 0;
    if (wantsBoxes)
        showWideMsgBox(text, type);
    else
        showTimedMsg(text);
}

void showComplaint(std::string_view text) {
    constexpr unsigned readingMs = 3000;
    showTimedMsg(text, readingMs);
}

int showWideMsgBox(std::string_view text, UINT type) {
    return showBox(displayText(text), type);
}

std::optional<std::string> openFileDialog(const std::wstring& filter, const std::string& initialFolder) {
    const wndBase* input = findWndObject(WndId::input);
    return getFile(input ? input->getHwnd() : nullptr, filter, initialFolder, getAppTxt(L"開啟檔案"));
}

std::optional<COLORREF> chooseColor(HWND owner) {
    static bool isOpen = false;
    static COLORREF customColors[16];
    if (isOpen)
        return std::nullopt;
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = getUiColor(Color::black);
    dialog.lpCustColors = customColors;
    dialog.Flags = CC_RGBINIT;
    isOpen = true;
    const bool chosen = ChooseColorW(&dialog);
    isOpen = false;
    return chosen ? std::optional(dialog.rgbResult) : std::nullopt;
}

std::string getAppDir() {
    return std::string(folderOf(modulePath(thisModule())));
}

bool isWebAddress(std::string_view target) {
    const std::string lower = toLowerAscii(target);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool openUrl(const std::string& target, const std::string& parameters) {
    const std::string path = target.find(':') == std::string::npos ? getAppDir() + target : target;
    const std::optional<DWORD> error = launch(path, parameters);
    if (error)
        showBox(cannotOpenText(path, *error), MB_OK | MB_ICONWARNING);
    raiseInputWindows();
    return !error;
}

} // namespace kavel
