// Places and sizes, in pixels and in character cells.
#pragma once

#include <algorithm>

namespace kavel {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

// right() and bottom() lie just outside.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, size.width, size.height};
    }
    static constexpr Rect between(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point middle() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    // A negative amount makes it larger.
    constexpr Rect inset(int dx, int dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(int amount) const { return inset(amount, amount); }
    constexpr Rect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }

    // A rectangle of that size in the middle of this one.
    constexpr Rect centred(Size inner) const {
        return at({x + (width - inner.width) / 2, y + (height - inner.height) / 2}, inner);
    }
    // Moved as little as it takes to lie inside the area; its top left corner does in any case.
    constexpr Rect keptInside(const Rect& area) const {
        return at({std::max(area.x, std::min(x, area.right() - width)),
                   std::max(area.y, std::min(y, area.bottom() - height))},
                  size());
    }

    constexpr bool operator==(const Rect&) const = default;
};

// A rectangle in the character cells of a window's font. An ideograph is two columns wide, so a
// Big5 text takes as many columns as it has bytes.
struct Cells {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;

    constexpr bool operator==(const Cells&) const = default;
};

// Where a window was left in an earlier run. The screen may have shrunk since, or the value been
// edited: a coordinate below 0 or beyond that edge of the screen counts as 0.
constexpr Point storedPlace(Point stored, Size screen) {
    const auto onScreen = [](int value, int extent) { return value < 0 || value > extent ? 0 : value; };
    return {onScreen(stored.x, screen.width), onScreen(stored.y, screen.height)};
}

enum class Direction { left, right, up, down };

} // namespace kavel
