// Fitting and placing the pad, and reading the engine's marks.
#include "control/windows/pad_layout.h"

#include <cstdlib>

namespace kavel {
namespace {

constexpr Size smallestCell{10, 26};
constexpr Size largestCell{26, 54};
constexpr int smallestFont = 18;
constexpr int largestFont = 52;
constexpr int fewestColumns = 38;

// Small characters are set apart, so that the cursor's box does not touch them.
constexpr int letterSpacing = 2;
constexpr int tallestSpacedCell = 25;
constexpr int tallestSpacedFont = 21;

int evenBelow(int number) {
    return number - number % 2;
}

int cellWidthOf(int fontHeight) {
    return fontHeight / 2 + (fontHeight <= tallestSpacedFont ? letterSpacing : 0);
}

// A line that has scrolled may begin in the middle of a word.
Segment segmentAtStart(std::string_view marks) {
    const std::size_t end = marks.find_first_not_of('-');
    if (end == 0 || end == std::string_view::npos)
        return Segment::none;
    return marks[end] == ']' ? Segment::word : marks[end] == '>' ? Segment::fixed : Segment::none;
}

} // namespace

int usualFontHeight(SizeMode mode) {
    return mode == SizeMode::smallest ? smallestFont : largestFont;
}

Size padCell(SizeMode mode, Size fontCell) {
    if (mode == SizeMode::smallest)
        return smallestCell;
    if (mode == SizeMode::largest)
        return largestCell;
    return {fontCell.width + (fontCell.height <= tallestSpacedCell ? letterSpacing : 0), fontCell.height};
}

PadFit kpadFitFont(SizeMode mode, int lineWidth, int fontHeight, int roomOnScreen) {
    const int widestColumns = evenBelow(roomOnScreen / largestCell.width);
    if (mode == SizeMode::smallest)
        return {smallestFont, std::max(widestColumns, fewestColumns)};
    if (mode == SizeMode::largest)
        return {largestFont, widestColumns};

    constexpr int tallestFont = 98;
    constexpr int lowestLegibleFont = 12;
    int height = evenBelow(std::clamp(fontHeight, smallestFont, tallestFont) + 1);
    const int columns =
        std::max(evenBelow(std::min(lineWidth, roomOnScreen) / cellWidthOf(height)), fewestColumns);
    while (height > lowestLegibleFont && cellWidthOf(height) * columns > roomOnScreen)
        height -= 2;
    return {height, columns};
}

Point placeNearCaret(Point caret, Size pad, int rowHeight, Size screen) {
    // For the task bar, and the windows that hang below the pad.
    constexpr int roomBelow = 60;
    constexpr int rowsRaised = 3;
    if (caret.y + pad.height + roomBelow > screen.height)
        caret.y = screen.height - pad.height - rowsRaised * rowHeight;
    return Rect::at(caret, pad).keptInside(Rect::at({}, screen)).corner();
}

Point placeBeside(Rect pad, Rect wanted, Direction side, std::span<const Rect> taken, Rect screen) {
    constexpr int gap = 1;
    const auto placed = [&](bool below, std::span<const Rect> avoided) {
        Rect place = wanted.keptInside(screen);
        const auto pass = [&](const Rect& other) {
            place.y = below ? other.bottom() + gap : other.y - gap - place.height;
        };
        pass(pad);
        for (std::size_t round = 0; round < avoided.size(); ++round)
            for (const Rect& other : avoided)
                if (place.overlaps(other))
                    pass(other);
        return place;
    };
    const bool below = side == Direction::down;
    // On a crowded screen it is better to cover the other windows than the line.
    for (const Rect place :
         {placed(below, taken), placed(!below, taken), placed(below, {}), placed(!below, {})})
        if (place == place.keptInside(screen))
            return place.corner();
    return placed(false, {}).keptInside(screen).corner();
}

bool isSmallCaretMove(Point from, Point to, Size cell) {
    constexpr int columnsIgnored = 10;
    const Point move = to - from;
    return std::abs(move.y) <= cell.height && move.x > 0 && move.x < columnsIgnored * cell.width;
}

std::vector<MarkBar> barsOfMarks(std::string_view marks) {
    std::vector<MarkBar> bars;
    Segment inside = segmentAtStart(marks);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const char mark = marks[i];
        MarkBar bar{Segment::character, mark == '[' || mark == '<', mark == ']' || mark == '>'};
        if (mark == ' ')
            bar.segment = Segment::none;
        else if (mark == '-')
            bar.segment = inside;
        else if (mark == '<' || mark == '>')
            bar.segment = Segment::fixed;
        else if (bar.opens ? marks.substr(i + 1).starts_with('-')
                           : bar.closes && marks.substr(0, i).ends_with('-'))
            bar.segment = Segment::word;
        if (bar.opens || bar.closes)
            inside = bar.opens ? bar.segment : Segment::none;
        bars.push_back(bar);
    }
    return bars;
}

} // namespace kavel
