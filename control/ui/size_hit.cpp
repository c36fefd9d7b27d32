// Hit-testing and dragging a window's edges.
#include "control/ui/size_hit.h"

#include <cstdlib>

namespace kavel {
namespace {

constexpr int reach = 3;

// Which side an edge lies on, on each axis: -1, 1, or 0 for neither.
struct Sides {
    Edge edge;
    Point side;
};

constexpr Sides sidesOfEdges[] = {
    {Edge::left, {-1, 0}},       {Edge::right, {1, 0}},       {Edge::top, {0, -1}},
    {Edge::topLeft, {-1, -1}},   {Edge::topRight, {1, -1}},   {Edge::bottom, {0, 1}},
    {Edge::bottomLeft, {-1, 1}}, {Edge::bottomRight, {1, 1}},
};

std::optional<Edge> edgeOn(Point side) {
    const auto found = std::ranges::find(sidesOfEdges, side, &Sides::side);
    return found == std::end(sidesOfEdges) ? std::nullopt : std::optional(found->edge);
}

int sideOf(int position, int length) {
    if (position <= reach)
        return -1;
    return position >= length - reach ? 1 : 0;
}

void dragSide(int& start, int& length, int side, int distance, int minimum) {
    if (side == 0)
        return;
    const int newLength = std::max(length + side * distance, minimum);
    if (side < 0)
        start += length - newLength;
    length = newLength;
}

} // namespace

std::optional<Edge> sizeHitTest(Size window, Shape shape, Point mouse) {
    for (const Point vertex : computeShapePoints(shape, window))
        if (std::abs(vertex.x - mouse.x) <= reach && std::abs(vertex.y - mouse.y) <= reach)
            return edgeOn({mouse.x < window.width / 2 ? -1 : 1, mouse.y < window.height / 2 ? -1 : 1});
    return edgeOn({sideOf(mouse.x, window.width), sideOf(mouse.y, window.height)});
}

Rect dragEdge(Rect rect, Edge edge, Point distance, Size minimum) {
    const Point side = std::ranges::find(sidesOfEdges, edge, &Sides::edge)->side;
    dragSide(rect.x, rect.width, side.x, distance.x, minimum.width);
    dragSide(rect.y, rect.height, side.y, distance.y, minimum.height);
    return rect;
}

} // namespace kavel
