// Which edge of a window the mouse is on, and what dragging that edge does to it.
#pragma once

#include "control/ui/shape.h"

#include <optional>

namespace kavel {

// Numbered as Windows' hit-test codes.
enum class Edge { left = 10, right, top, topLeft, topRight, bottom, bottomLeft, bottomRight };

// Nothing further than three pixels from the window's outline.
std::optional<Edge> sizeHitTest(Size window, Shape shape, Point mouse);

// The edge stops where the rectangle would become smaller than `minimum`.
Rect dragEdge(Rect rect, Edge edge, Point distance, Size minimum);

} // namespace kavel
