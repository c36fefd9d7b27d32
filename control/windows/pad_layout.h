// The arithmetic of the input-line pad: its font and width, its place, and the bars under its words.
#pragma once

#include "control/ui/geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace kavel {

// The values of the setting WinSize.
enum class SizeMode { smallest, largest, normal };

// The height of the usual font in that size: the smallest size's own, else the largest size's.
int usualFontHeight(SizeMode mode);

// The cell that a font with that cell of its own gets in the pad.
Size padCell(SizeMode mode, Size fontCell);

struct PadFit {
    int fontHeight;
    int columns;

    bool operator==(const PadFit&) const = default;
};

// The nearest to a line of that width, in a font of that height, that fits into `roomOnScreen` pixels.
// The smallest and the largest mode have sizes of their own.
PadFit kpadFitFont(SizeMode mode, int lineWidth, int fontHeight, int roomOnScreen);

// The corner of a pad that follows the caret: the caret, unless that is too near an edge of the screen.
Point placeNearCaret(Point caret, Size pad, int rowHeight, Size screen);

// The corner of a window that is moved up or down from `wanted` until it is clear of the pad and of what
// is `taken`. It goes to the pad's other side when the screen has no room on this one.
Point placeBeside(Rect pad, Rect wanted, Direction side, std::span<const Rect> taken, Rect screen);

// An application moves its caret a little as text is committed, and a pad in use should not twitch then.
bool isSmallCaretMove(Point from, Point to, Size cell);

enum class Segment { none, character, word, fixed };

// What lies under one cell of the line.
struct MarkBar {
    Segment segment = Segment::none;
    bool opens = false;
    bool closes = false;

    bool operator==(const MarkBar&) const = default;
};

// The engine marks a word as [--], and one that the user has fixed as <-->.
std::vector<MarkBar> barsOfMarks(std::string_view marks);

} // namespace kavel
