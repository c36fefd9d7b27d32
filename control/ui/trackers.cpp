// Following the mouse while it holds a window, or one of its edges.
#include "control/ui/trackers.h"

#include "control/ui/dc_base.h"
#include "control/ui/wnd_base.h"

#include <utility>

KAVEL_EXPORT LRESULT CALLBACK sizeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace kavel {
namespace {

struct Tracking {
    HWND window;
    WNDPROC ownProcedure;
    Point start; // of the mouse, on the screen
    Rect before;
    Rect now;
    std::optional<Edge> edge; // nothing while the whole window is moved
    Size minimum;
};

// The mouse is captured, so there is at most one.
std::optional<Tracking> tracking;

// Drawing it a second time erases it.
void invertBand(Rect rect) {
    const WindowDc screen(nullptr);
    const Selected hollow(screen.get(), GetStockObject(NULL_BRUSH));
    const Rect band = rect.inset(-1);
    SetROP2(screen.get(), R2_NOT);
    Rectangle(screen.get(), band.x, band.y, band.right(), band.bottom());
}

void place(HWND window, Rect rect) {
    SetWindowPos(window, nullptr, rect.x, rect.y, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void beginTracking(HWND window, Point grip, std::optional<Edge> edge, Size minimum) {
    if (tracking)
        return;
    SetCapture(window);
    SetCursor(edge ? sizingCursor(*edge) : movingCursor());
    const Rect rect = placeOnScreen(window);
    const LONG_PTR procedure =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sizeWndProc));
    tracking = {window, reinterpret_cast<WNDPROC>(procedure), rect.corner() + grip, rect, rect, edge,
                minimum};
    if (edge)
        invertBand(rect);
}

void follow(Point mouse) {
    const Point distance = mouse - tracking->start;
    if (tracking->edge) {
        invertBand(tracking->now);
        tracking->now = dragEdge(tracking->before, *tracking->edge, distance, tracking->minimum);
        invertBand(tracking->now);
    } else {
        tracking->now = tracking->before.moved(distance.x, distance.y);
        place(tracking->window, tracking->now);
    }
}

void endTracking() {
    const Tracking ended = *std::exchange(tracking, std::nullopt);
    SetWindowLongPtrW(ended.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ended.ownProcedure));
    if (ended.edge)
        invertBand(ended.now);
    if (GetCapture() == ended.window)
        ReleaseCapture();
    if (ended.now == ended.before)
        return;
    place(ended.window, ended.now);
    sendCustomMsg(ended.window, ended.edge
                                    ? CommandRecord{Command::dragSized, ended.now.width, ended.now.height}
                                    : CommandRecord{Command::dragMoved});
}

LRESULT track(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC ownProcedure = tracking->ownProcedure;
    if (const auto event = MouseEvent::of(message, lParam)) {
        follow(placeOnScreen(window).corner() + event->point);
        // The release is missed when it happens over another program's window.
        if (!(wParam & MK_LBUTTON))
            endTracking();
        return 0;
    }
    if (message == WM_CAPTURECHANGED || message == WM_DESTROY)
        endTracking();
    return CallWindowProcW(ownProcedure, window, message, wParam, lParam);
}

} // namespace

void DragTracker::begin(HWND window, Point grip) {
    beginTracking(window, grip, std::nullopt, {});
}

void SizeTracker::begin(HWND window, Point grip, Edge edge, Size minimum) {
    beginTracking(window, grip, edge, minimum);
}

HCURSOR sizingCursor(Edge edge) {
    if (edge == Edge::left || edge == Edge::right)
        return LoadCursorW(nullptr, IDC_SIZEWE);
    if (edge == Edge::top || edge == Edge::bottom)
        return LoadCursorW(nullptr, IDC_SIZENS);
    return LoadCursorW(nullptr,
                       edge == Edge::topLeft || edge == Edge::bottomRight ? IDC_SIZENWSE : IDC_SIZENESW);
}

HCURSOR movingCursor() {
    static const HCURSOR own = LoadCursorW(thisModule(), L"cur_move");
    return own ? own : LoadCursorW(nullptr, IDC_SIZEALL);
}

} // namespace kavel

LRESULT CALLBACK sizeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::guarded(LRESULT{0}, [&] { return kavel::track(window, message, wParam, lParam); });
}
