// The road of a message to its window object.
#include "control/ui/wnd_base.h"

#include "control/ui/host.h"
#include "control/ui/trackers.h"
#include "support/text/big5.h"
#include "support/win/map_mem.h"

namespace kavel {
namespace {

// Any process can send us a message, so only this address is believed.
CommandRecord sentRecord;

std::optional<CommandRecord> recordAt(LPARAM address) {
    return address == reinterpret_cast<LPARAM>(&sentRecord) ? std::optional(sentRecord) : std::nullopt;
}

// A copy, because the command may let the next sender in.
std::optional<KavelCustomMsg> readCommandBlock() {
    mapMem block;
    const KavelCustomMsg* request = block.open<KavelCustomMsg>();
    return request ? std::optional(*request) : std::nullopt;
}

bool isRightButton(const MouseEvent& event) {
    return event.action == MouseAction::rightDown || event.action == MouseAction::rightUp;
}

} // namespace

LRESULT sendCustomMsg(HWND window, const CommandRecord& record) {
    sentRecord = record;
    return SendMessageW(window, WM_CUSTOMREC, messageMarker, reinterpret_cast<LPARAM>(&sentRecord));
}

LRESULT dispatchWndMsg(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return guarded(LRESULT{0}, [&] {
        auto* object = reinterpret_cast<wndBase*>(GetWindowLongPtrW(window, wndBase::objectSlot));
        if (const auto result = object ? object->dispatch(message, wParam, lParam) : std::nullopt)
            return *result;
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

std::optional<LRESULT> wndBase::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) { // along with its owner
        static_cast<void>(ownWindow_.release());
        detach();
        return std::nullopt;
    }
    if (const auto result = onMessage(message, wParam, lParam))
        return result;
    if (const auto event = MouseEvent::of(message, lParam))
        return routeMouse(*event);
    if ((message == WM_CUSTOMREC || message == WM_CUSTOMMSG) && wParam == messageMarker) {
        takeCommand(message, lParam);
        return TRUE;
    }
    return onCommonMsg(message, wParam) ? std::optional<LRESULT>(TRUE) : std::nullopt;
}

bool wndBase::onCommonMsg(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_PAINT:
        redraw();
        return true;
    case WM_SETCURSOR:
        SetCursor(cursorAt(cursorPosition() - position_));
        return true;
    case WM_MOUSELEAVE:
        controls_.onMouseLeft();
        return true;
    case WM_CAPTURECHANGED:
        controls_.cancelPress(hwnd_);
        return true;
    case WM_TIMER:
        if (wParam == ControlSet::repeatTimer)
            controls_.onRepeatTimer(hwnd_);
        else
            onTimer(wParam);
        return true;
    default:
        return false;
    }
}

void wndBase::takeCommand(UINT message, LPARAM lParam) {
    if (message == WM_CUSTOMREC) {
        if (const auto record = recordAt(lParam))
            onCustomMsg(*record, {});
    } else if (const auto request = readCommandBlock()) {
        onCustomMsg(request->record, textInField(request->text, sizeof request->text - 1));
    }
}

bool wndBase::routeMouse(const MouseEvent& event) {
    if (isRightButton(event) && (isCtrlHeld() || isShiftHeld()))
        return false;
    if (event.action == MouseAction::leftDown || event.action == MouseAction::rightDown) {
        const HWND window = hwnd_;
        uiHost().stopAnimTimer();
        uiHost().syncTalk();
        if (!IsWindow(window)) // the windows were made anew for another application
            return true;
    }
    return onMouseHook(event) || controls_.onMouse(hwnd_, event, releasesOutside()) || onMouseMsg(event);
}

bool wndBase::onMouseMsg(const MouseEvent& event) {
    if (event.action != MouseAction::leftDown)
        return false;
    DragTracker::begin(hwnd_, event.point);
    return true;
}

HCURSOR wndBase::cursorAt(Point) const {
    return LoadCursorW(nullptr, IDC_ARROW);
}

void wndBase::onCustomMsg(const CommandRecord& record, std::string_view) {
    if (record.command == Command::redrawWindow)
        return redraw();
    if (record.command != Command::dragMoved && record.command != Command::dragSized)
        return;
    setPos(placeOnScreen(hwnd_).corner());
    uiHost().stopAnimTimer();
    if (record.command == Command::dragMoved)
        onMoved();
    else
        onResized({record.value, record.data});
}

} // namespace kavel
