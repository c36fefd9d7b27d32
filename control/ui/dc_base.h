// Holders of device contexts.
#pragma once

#include "control/ui/geometry.h"
#include "support/win/handles.h"

namespace kavel {

// The context of a window or, for null, of the screen.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() { ReleaseDC(window_, dc_); }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// An off-screen picture that reaches the window in one copy when the holder ends. Without the memory
// for one, the drawing goes to the window directly.
class dcBase {
public:
    dcBase(HWND window, Size size);
    dcBase(const dcBase&) = delete;
    dcBase& operator=(const dcBase&) = delete;
    ~dcBase();

    // Null when the window has no context.
    HDC getDC() const { return isOffScreen() ? memory_.get() : window_.get(); }

private:
    bool isOffScreen() const { return memory_ && picture_; }

    WindowDc window_;
    Size size_;
    OwnedBitmap picture_;
    OwnedMemoryDc memory_; // goes first, which lets go of the picture
};

} // namespace kavel
