// The dialog procedure and the loops behind Dialog.
#include "support/win/dialog.h"

#include "support/win/module.h"

#include <commctrl.h>

namespace kavel {
namespace {

void loadControls() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);
}

} // namespace

std::wstring windowText(HWND window) {
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

Dialog::~Dialog() {
    if (window_) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

int Dialog::run(HWND owner) {
    loadControls();
    modal_ = true;
    return static_cast<int>(DialogBoxParamW(thisModule(), MAKEINTRESOURCEW(templateId_), owner, entry_,
                                            reinterpret_cast<LPARAM>(this)));
}

bool Dialog::open(HWND owner) {
    loadControls();
    modal_ = false;
    if (!window_)
        CreateDialogParamW(thisModule(), MAKEINTRESOURCEW(templateId_), owner, entry_,
                           reinterpret_cast<LPARAM>(this));
    if (!window_)
        return false;
    ShowWindow(window_, SW_SHOW);
    BringWindowToTop(window_);
    return true;
}

int Dialog::runAsMain() {
    if (!open(nullptr))
        return -1;
    constexpr int programIcon = 1;
    SendMessageW(window_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconW(thisModule(), MAKEINTRESOURCEW(programIcon))));
    SetForegroundWindow(window_);
    for (MSG message; window_ && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        const bool isDialog = root && MAKEINTATOM(GetClassWord(root, GCW_ATOM)) == WC_DIALOG;
        if (!isDialog || !IsDialogMessageW(root, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return result_;
}

void Dialog::close(int result) {
    result_ = result;
    if (modal_) {
        EndDialog(window_, result);
    } else {
        DestroyWindow(window_);
        PostMessageW(nullptr, WM_NULL, 0, 0); // wakes runAsMain, should this come from a sent message
    }
}

void Dialog::onCommand(int id, int) {
    if (id == IDCANCEL)
        close(IDCANCEL);
}

LRESULT Dialog::send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(item(id), message, wParam, lParam);
}

std::wstring Dialog::text(int id) const {
    return windowText(item(id));
}

void Dialog::enable(int id, bool enabled) const {
    if (!enabled && GetFocus() == item(id))
        SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(item(id), enabled);
}

void Dialog::focus(int id) const {
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(id)), TRUE);
}

int Dialog::tell(const std::wstring& text, UINT style, const wchar_t* title) const {
    return MessageBoxW(window_, text.c_str(), title ? title : windowText(window_).c_str(), style);
}

INT_PTR CALLBACK Dialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->window_ = window;
    }
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    return dialog ? guarded(FALSE, [&] { return dialog->dispatch(message, wParam, lParam); }) : FALSE;
}

INT_PTR Dialog::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (onMessage(message, wParam, lParam))
        return true;
    switch (message) {
    case WM_INITDIALOG:
        onInit();
        return !IsChild(window_, GetFocus()); // the first control gets the focus, unless onInit chose
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return true;
    case WM_NOTIFY:
        onNotify(*reinterpret_cast<const NMHDR*>(lParam));
        return false;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        if (background_)
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(background_);
    case WM_NCDESTROY:
        window_ = nullptr;
        return false;
    default:
        return false;
    }
}

} // namespace kavel
