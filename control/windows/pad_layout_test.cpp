#include "control/windows/pad_layout.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("marks become bars in the colour of their segment") {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[--][]", "wwwwcc"}, {"<--><>", "ffffff"}, {"ab  ", "cc.."},
        {"--]--", "www.."},   {"-> -", "ff.."},     {"--", ".."},
    };
    for (const auto& [marks, expected] : cases) {
        std::string segments;
        for (const MarkBar& bar : barsOfMarks(marks))
            segments += ".cwf"[static_cast<int>(bar.segment)];
        CHECK(segments == expected);
    }
    const std::vector<MarkBar> word = barsOfMarks("[--]");
    CHECK(word.front() == MarkBar{Segment::word, true, false});
    CHECK(word.back() == MarkBar{Segment::word, false, true});
}

TEST_CASE("the font and the columns fit the screen") {
    const struct {
        SizeMode mode;
        int lineWidth, fontHeight, screen;
        PadFit fit;
    } cases[] = {
        {SizeMode::smallest, 900, 40, 1022, {18, 38}}, {SizeMode::largest, 100, 20, 1918, {52, 72}},
        {SizeMode::largest, 100, 20, 798, {52, 30}},   {SizeMode::normal, 612, 20, 1022, {20, 50}},
        {SizeMode::normal, 100, 5, 1022, {18, 38}},    {SizeMode::normal, 5000, 29, 1022, {30, 68}},
        {SizeMode::normal, 600, 80, 1022, {52, 38}},
    };
    for (const auto& [mode, lineWidth, fontHeight, screen, fit] : cases)
        CHECK(kpadFitFont(mode, lineWidth, fontHeight, screen) == fit);
}

TEST_CASE("a pad that follows the caret stays on the screen") {
    const std::pair<Point, Point> cases[] = {
        {{300, 200}, {300, 200}}, {{-5, -5}, {0, 0}}, {{1000, 200}, {824, 200}}, {{300, 690}, {300, 666}}};
    for (const auto& [caret, corner] : cases)
        CHECK(placeNearCaret(caret, {200, 30}, 24, {1024, 768}) == corner);
}

TEST_CASE("a window beside the pad keeps clear of the others, and on the screen") {
    constexpr Rect screen{0, 0, 800, 600};
    constexpr Rect pad{600, 400, 200, 30};
    const Rect taken[] = {{600, 462, 200, 20}, {600, 431, 100, 30}, {0, 350, 100, 49}};
    CHECK(placeBeside(pad, {600, 0, 300, 100}, Direction::down, taken, screen) == Point{500, 483});
    CHECK(placeBeside(pad, {600, 0, 100, 150}, Direction::down, taken, screen) == Point{600, 249});
    CHECK(placeBeside(pad, {50, 0, 100, 100}, Direction::up, taken, screen) == Point{50, 249});
    CHECK(placeBeside(pad, {50, 0, 100, 380}, Direction::up, taken, screen) == Point{50, 19});
}
