// The interface colours, and the pairs in which they are used.
#pragma once

#include <windows.h>

namespace kavel {

enum class Color {
    red = 0,
    blue = 1,
    cyan = 2,
    black = 4,
    white = 5,
    lime = 6,
    maroon = 7,
    yellow = 8,
    navy = 9,
    azure = 11,
    paleCyan = 12,
    silver = 13,
    paleGreen = 16,
    orange = 17,
    cream = 18,
    magenta = 19,
    stone = 20,
    shadow = 23,
    blueToo = 24, // the same blue, by another number
    green = 25,
    purple = 29,
    grey = 40,
    menu = 50, // these six are the system's
    menuText = 51,
    highlight = 52,
    highlightText = 53,
    caption = 55,
    window = 57,
    userText = 60, // these two are the user's
    userBack = 61,
    accent = 70, // the product's green
    accentTint = 71,
    paper = 72, // the face of a button
};

COLORREF getUiColor(Color color);

// What a text stands on, and what it is written in. A control on `userBack` keeps the face of its look.
struct ColorPair {
    Color fill = Color::userBack;
    Color ink = Color::black;

    constexpr bool operator==(const ColorPair&) const = default;
};

namespace colors {
inline constexpr ColorPair normal{Color::userBack, Color::black};
inline constexpr ColorPair user{Color::userBack, Color::userText}; // the input line, and what belongs to it
inline constexpr ColorPair marked{Color::userBack, Color::maroon};
inline constexpr ColorPair heading{Color::userBack, Color::blue};
inline constexpr ColorPair faint{Color::userBack, Color::grey};
inline constexpr ColorPair dimmed{Color::silver, Color::shadow};
inline constexpr ColorPair note{Color::cream, Color::black};
} // namespace colors

// The edges of a frame.
struct Bevel {
    Color topLeft;
    Color bottomRight;
};

namespace bevels {
inline constexpr Bevel window{Color::shadow, Color::black};
inline constexpr Bevel flat{Color::shadow, Color::shadow};
inline constexpr Bevel black{Color::black, Color::black};
inline constexpr Bevel accent{Color::accent, Color::accent};
// The two passes of a tab and its page, the second one pixel inside the first.
inline constexpr Bevel tabOuter{Color::shadow, Color::black};
inline constexpr Bevel tabInner{Color::white, Color::silver};
} // namespace bevels

} // namespace kavel
