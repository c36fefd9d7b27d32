// The outlines of windows that are not rectangles.
#pragma once

#include "control/ui/geometry.h"

#include <vector>

namespace kavel {

// The values of the setting WndType.
enum class ShapeKind { square = 0, round = 1, diamond = 2, tapered = 3, flared = 4, pencil = 6 };

// A figure `cornerSize` pixels across, cut into quarters that make the window's four corners.
struct Shape {
    ShapeKind kind = ShapeKind::square;
    int cornerSize = 0;

    constexpr bool operator==(const Shape&) const = default;
};

// The polygon round a window of that size, anticlockwise from its top left. Empty for a square one.
std::vector<Point> computeShapePoints(Shape shape, Size window);

} // namespace kavel
