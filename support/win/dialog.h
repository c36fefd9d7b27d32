// A dialog from a template of this module, as an object.
#pragma once

#include <windows.h>

#include <string>

namespace kavel {

class Dialog {
public:
    // A library that exports the procedure of its dialog names it here, and has it call procedure().
    explicit Dialog(int templateId, DLGPROC entry = procedure) : templateId_(templateId), entry_(entry) {}
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Modal. The result is the one given to close(), or -1 when the dialog cannot be made.
    int run(HWND owner);
    // Modeless; one that is open already comes to the front.
    bool open(HWND owner);
    // As a program's main window: serves its other modeless dialogs too, until this one closes.
    int runAsMain();

    void close(int result);
    HWND window() const { return window_; }

    // Goes behind the labels too. The brush stays the caller's.
    void setBackground(HBRUSH brush) { background_ = brush; }

    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void onInit() {}
    // Unless this is overridden, Esc and the close box close the dialog.
    virtual void onCommand(int id, int notification);
    virtual void onNotify(const NMHDR&) {}
    // Sees every message first, and answers true for those that it has dealt with.
    virtual bool onMessage(UINT, WPARAM, LPARAM) { return false; }

    HWND item(int id) const { return GetDlgItem(window_, id); }
    LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <typename Data>
    LRESULT send(int id, UINT message, WPARAM wParam, Data* data) const {
        return send(id, message, wParam, reinterpret_cast<LPARAM>(data));
    }

    std::wstring text(int id) const;
    void setText(int id, const std::wstring& text) const { SetWindowTextW(item(id), text.c_str()); }
    bool isChecked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    void setChecked(int id, bool checked) const { CheckDlgButton(window_, id, checked); }
    // Disabling the control that has the focus passes the focus on.
    void enable(int id, bool enabled) const;
    void focus(int id) const;

    // A message box, under the dialog's own title unless another is given.
    int tell(const std::wstring& text, UINT style, const wchar_t* title = nullptr) const;

private:
    INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    DLGPROC entry_;
    HBRUSH background_ = nullptr;
    HWND window_ = nullptr;
    bool modal_ = false;
    int result_ = -1;
};

std::wstring windowText(HWND window);

} // namespace kavel
