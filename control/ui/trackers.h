// Moving and resizing a window with the mouse. Each tracker takes over the window's messages until the
// button is released, and then sends the window its command. The grip is where the button went down.
#pragma once

#include "control/ui/size_hit.h"

#include <windows.h>

namespace kavel {

struct DragTracker {
    // The window follows the mouse. Ends with Command::dragMoved.
    static void begin(HWND window, Point grip);
};

struct SizeTracker {
    // A rubber band follows the mouse. Ends with Command::dragSized and the new width and height.
    static void begin(HWND window, Point grip, Edge edge, Size minimum);
};

HCURSOR sizingCursor(Edge edge);
// The program's own, where it has one.
HCURSOR movingCursor();

} // namespace kavel
