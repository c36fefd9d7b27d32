// Where the input line goes when an application names a composition point and has no caret.
#pragma once

#include <optional>

namespace kavel::ime {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Area {
    Point corner;
    Size size;
};

// Parallel is along the line of text, perpendicular across it.
struct PlacementRules {
    Area workArea;
    Size window;
    int parallelDistance = 0;
    int perpendicularDistance = 0;
    int parallelTolerance = 0;
    int perpendicularTolerance = 0;
};

// A place in the work area that leaves the character cell uncovered: below it, else above it.
// Nothing when the window's previous place is still good enough.
std::optional<Point> placeNear(const Area& cell, const PlacementRules& rules, std::optional<Point> previous);

} // namespace kavel::ime
