// The centred window with a progress bar that a long loop shows.
#pragma once

#include "support/win/handles.h"

#include <string>

namespace kavel {

// createWnd, initialStep, checkProgressing for each unit of work, destroyWnd. Without a window the
// counting calls do nothing, so a short loop just leaves createWnd out.
class progressWnd {
public:
    virtual ~progressWnd() = default;

    bool createWnd(const wchar_t* className, const std::wstring& title, HWND owner);
    void destroyWnd();

    void initialStep(int total);
    void checkProgressing();
    void setProgress();
    void endProgress();

protected:
    virtual void wndProc(WNDCLASSW& windowClass) const;
    virtual int getWndWidth() const;
    virtual int getWndHeight() const;

private:
    bool registerWndClass(const wchar_t* className) const;

    OwnedWindow popup_;
    HWND bar_ = nullptr; // goes with the pop-up
    int total_ = 0;
    int step_ = 1;
    int counted_ = 0;
};

} // namespace kavel
