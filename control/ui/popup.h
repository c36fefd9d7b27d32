// The windows that stand beside the input line, and the pool of seven windows that pop-ups borrow.
#pragma once

#include "control/ui/controls.h"
#include "control/ui/slide.h"

namespace kavel {

// A window in the dialog font. Esc closes it, and so does its close box when it has a title.
class subBase : public codBase {
public:
    explicit subBase(const WndClass& windowClass);

    const Font& getFont() const override { return dialogFont(); }
    bool onKey(std::uint16_t key) override;

    // Lays the window out, places it and shows it.
    void slideIn(Slide slide);

private:
    EXIT_BTN closeBox_{*this};
};

// The newest open pop-up has the keys. The right button closes a pop-up, and moving the mouse over it
// closes those opened after it. Destroying the object closes it too.
class popBase : public subBase {
public:
    popBase();
    ~popBase() override;

    // Slides the pop-up in. False when the pool has no window left.
    bool open(Slide slide = Slide::none);
    void close() override;
    bool isOpen() const { return getHwnd() != nullptr; }

protected:
    // An override of any of these ends by calling it.
    bool onMouseHook(const MouseEvent& event) override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void leavePool();
};

// In place of an earlier pool, whose pop-ups are closed.
bool createSubWndPool(HWND owner);
void destroySubWndPool();

// The newest open pop-up; null when there is none.
popBase* topSubWnd();
inline bool isSubWndPoolEmpty() {
    return topSubWnd() == nullptr;
}

// True when there was one to close.
bool closeAllSubWnds();
void closeSubWndsAbove(HWND window);
// Brings the open pop-ups back on top.
void raiseSubWnds();
// The input window and the toolbar, and the pop-ups above them.
void raiseInputWindows();

} // namespace kavel
