// Placing a window beside a character cell.
#include "ime/caret_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace kavel::ime {
namespace {

bool overlap(const Area& a, const Area& b) {
    return a.corner.x < b.corner.x + b.size.width && b.corner.x < a.corner.x + a.size.width &&
           a.corner.y < b.corner.y + b.size.height && b.corner.y < a.corner.y + a.size.height;
}

Point keepInside(const Area& window, const Area& bounds) {
    const auto fit = [](int start, int length, int first, int room) {
        return std::max(first, std::min(start, first + room - length));
    };
    return {fit(window.corner.x, window.size.width, bounds.corner.x, bounds.size.width),
            fit(window.corner.y, window.size.height, bounds.corner.y, bounds.size.height)};
}

} // namespace

std::optional<Point> placeNear(const Area& cell, const PlacementRules& rules, std::optional<Point> previous) {
    const auto at = [&](int y) {
        return keepInside({{cell.corner.x + rules.parallelDistance, y}, rules.window}, rules.workArea);
    };
    const auto coversText = [&](Point place) { return overlap({place, rules.window}, cell); };

    Point place = at(cell.corner.y + std::max(cell.size.height, rules.perpendicularDistance));
    if (coversText(place))
        place = at(cell.corner.y - rules.window.height);

    if (previous && std::abs(previous->x - place.x) <= rules.parallelTolerance &&
        std::abs(previous->y - place.y) <= rules.perpendicularTolerance && !coversText(*previous))
        return std::nullopt;
    return place;
}

} // namespace kavel::ime
