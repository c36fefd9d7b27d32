// Handing the mouse to a window's controls.
#include "control/ui/control_set.h"

#include "control/ui/controls.h"

#include <ranges>
#include <utility>

namespace kavel {
namespace {

constexpr UINT firstRepeatMs = 400;
constexpr UINT repeatMs = 60;

} // namespace

void ControlSet::add(WND_BTN& control) {
    controls_.push_back(&control);
}

void ControlSet::remove(WND_BTN& control) {
    if (pressed_ == &control)
        cancelPress(control.owner().getHwnd());
    std::erase(controls_, &control);
    for (WND_BTN** role : {&hovered_, &focused_})
        if (*role == &control)
            *role = nullptr;
}

void ControlSet::paint(const Canvas& canvas) const {
    for (const WND_BTN* control : controls_)
        if (control->isShown() && !control->getRect().size().isEmpty())
            control->draw(canvas);
}

bool ControlSet::onMouse(HWND window, const MouseEvent& event, bool releaseOutside) {
    switch (event.action) {
    case MouseAction::move:
        return move(window, event.point, releaseOutside);
    case MouseAction::leftDown:
    case MouseAction::rightDown:
        return press(window, event.point);
    case MouseAction::leftUp:
    case MouseAction::rightUp:
        return release(window, event.point);
    }
    return false;
}

bool ControlSet::move(HWND window, Point point, bool releaseOutside) {
    if (pressed_ && releaseOutside && !pressed_->isMouseOver(point)) {
        cancelPress(window);
    } else if (pressed_) {
        WND_BTN* control = pressed_;
        setHovered(control->isMouseOver(point) ? control : nullptr);
        if (pressed_ == control)
            control->draggedTo(point);
        return true;
    }
    WND_BTN* control = controlAt(point);
    if (control && control != hovered_) {
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window, 0};
        TrackMouseEvent(&tracking);
    }
    setHovered(control);
    return false;
}

bool ControlSet::press(HWND window, Point point) {
    setHovered(controlAt(point));
    WND_BTN* control = hovered_;
    if (!control)
        return false;
    pressed_ = control;
    if (control->focusable_)
        setFocus(control);
    SetCapture(window);
    SetTimer(window, repeatTimer, firstRepeatMs, nullptr);
    control->owner().invalidate();
    control->pressedAt(point);
    if (pressed_ == control)
        notify(control->onPress);
    return true;
}

bool ControlSet::release(HWND window, Point point) {
    WND_BTN* control = pressed_;
    if (!control)
        return false;
    cancelPress(window);
    if (control->isMouseOver(point))
        control->click();
    return true;
}

void ControlSet::cancelPress(HWND window) {
    const WND_BTN* control = std::exchange(pressed_, nullptr);
    if (!control)
        return;
    KillTimer(window, repeatTimer);
    if (GetCapture() == window)
        ReleaseCapture();
    control->owner().invalidate();
}

void ControlSet::onRepeatTimer(HWND window) {
    if (!pressed_)
        return;
    SetTimer(window, repeatTimer, repeatMs, nullptr);
    pressed_->held();
}

void ControlSet::onMouseLeft() {
    setHovered(nullptr);
}

WND_BTN* ControlSet::controlAt(Point point) const {
    for (WND_BTN* control : controls_ | std::views::reverse)
        if (control->isMouseOver(point))
            return control;
    return nullptr;
}

void ControlSet::setFocus(WND_BTN* control) {
    const WND_BTN* previous = std::exchange(focused_, control);
    if (previous != control)
        (control ? control : previous)->owner().invalidate();
}

void ControlSet::setHovered(WND_BTN* control) {
    const WND_BTN* previous = std::exchange(hovered_, control);
    if (previous == control)
        return;
    (control ? control : previous)->owner().invalidate();
    if (previous)
        notify(previous->onHover, false);
    if (hovered_)
        notify(hovered_->onHover, true);
}

} // namespace kavel
