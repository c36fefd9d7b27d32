// The controls of one window: it paints them, and knows which is under the mouse, pressed and focused.
#pragma once

#include "control/ui/canvas.h"
#include "control/ui/input.h"

#include <vector>

namespace kavel {

class WND_BTN;

class ControlSet {
public:
    // The window's timer that runs while a control is held down.
    static constexpr UINT_PTR repeatTimer = 1000;

    // Controls call these two themselves. A later control lies on top of an earlier one.
    void add(WND_BTN& control);
    void remove(WND_BTN& control);

    void paint(const Canvas& canvas) const;

    // True when a control took the event. A click may have destroyed the window by then. Either button
    // presses a control, and its release over the control clicks it. With `releaseOutside` a control that
    // the mouse leaves while it is pressed is let go, else it is clicked should the mouse come back.
    bool onMouse(HWND window, const MouseEvent& event, bool releaseOutside = false);
    void onRepeatTimer(HWND window);
    void onMouseLeft();
    // Lets go of a pressed control without a click.
    void cancelPress(HWND window);

    WND_BTN* controlAt(Point point) const;
    const WND_BTN* hovered() const { return hovered_; }
    const WND_BTN* pressed() const { return pressed_; }
    const WND_BTN* focused() const { return focused_; }
    void setFocus(WND_BTN* control);

private:
    bool move(HWND window, Point point, bool releaseOutside);
    bool press(HWND window, Point point);
    bool release(HWND window, Point point);
    void setHovered(WND_BTN* control);

    std::vector<WND_BTN*> controls_;
    WND_BTN* hovered_ = nullptr;
    WND_BTN* pressed_ = nullptr;
    WND_BTN* focused_ = nullptr;
};

} // namespace kavel
