// Working out a window's outline, row by row.
#include "control/ui/shape.h"

#include <cmath>

namespace kavel {
namespace {

// How far the outline lies from the window's side, as a share of the figure's half width.
// `down` goes from -1 at the figure's top to 1 at its bottom.
using Profile = double (*)(double down);

double ellipse(double down) {
    return 1 - std::sqrt(1 - down * down);
}
double diamond(double down) {
    return std::abs(down);
}
double triangleOnBase(double down) {
    return (1 - down) / 2;
}
double triangleOnTip(double down) {
    return (1 + down) / 2;
}

struct Figure {
    ShapeKind kind;
    Profile left;
    Profile right;
};

constexpr Figure figures[] = {
    {ShapeKind::round, ellipse, ellipse},
    {ShapeKind::diamond, diamond, diamond},
    {ShapeKind::tapered, triangleOnBase, triangleOnBase},
    {ShapeKind::flared, triangleOnTip, triangleOnTip},
    {ShapeKind::pencil, diamond, ellipse},
};

// From top to bottom; x counts inwards from the side.
std::vector<Point> sideOf(Profile profile, int size, int height) {
    std::vector<Point> side;
    for (int row = 0; row <= size; ++row) {
        const double down = 2.0 * row / size - 1;
        const int inset = static_cast<int>(std::lround(profile(down) * size / 2));
        side.push_back({inset, down < 0 ? row : height - size + row});
    }
    return side;
}

} // namespace

std::vector<Point> computeShapePoints(Shape shape, Size window) {
    const auto figure = std::ranges::find(figures, shape.kind, &Figure::kind);
    const int size = std::min({shape.cornerSize, window.width, window.height});
    if (figure == std::end(figures) || size <= 0)
        return {};
    std::vector<Point> outline = sideOf(figure->left, size, window.height);
    const std::vector<Point> right = sideOf(figure->right, size, window.height);
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        outline.push_back({window.width - point->x, point->y});
    return outline;
}

} // namespace kavel
