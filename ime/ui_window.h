// The window that IMM32 creates for us on each thread: the module's mailbox. All that the user sees
// belongs to the control centre, so it and its status and composition windows have no size.
#pragma once

#include "ime/caret.h"
#include "ime/centre_link.h"

#include <memory>

namespace kavel::ime {

// An application may destroy the window while we wait for the control centre, so whoever calls into
// one of these holds a share of it.
class UiWindow : public std::enable_shared_from_this<UiWindow> {
public:
    explicit UiWindow(HWND window) : window_(window) {}

    static LRESULT dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The UI window of a status or composition window; null when it is gone.
    static UiWindow* ownerOf(HWND window);
    // The calling thread's UI window, which from now on serves this context; null when there is none.
    static std::shared_ptr<UiWindow> serving(HIMC context);

    UiHandles handles() const { return {window_, status_}; }
    void onContextActivated();
    void reportCaret();
    // One of the two owned windows is being destroyed.
    void forget(HWND owned);

private:
    HIMC context() const;
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onDestroy();
    void onNotify(WPARAM notice, LPARAM detail);
    void onSelect(bool selected);
    void startComposition();
    LRESULT statusPosition() const;

    void refresh();
    void show();
    void hide();
    void setStatusWanted(bool wanted);
    void renewStatus();
    void createStatus();
    void showStatus(bool shown);

    HWND window_;
    HWND status_ = nullptr;
    HWND composition_ = nullptr;
    bool selected_ = false;
    bool statusWanted_ = false;
    CaretReporter caret_;
};

} // namespace kavel::ime
