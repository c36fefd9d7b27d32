#include "control/ui/scroll_model.h"
#include "control/ui/size_hit.h"
#include "control/ui/slide.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("the mouse finds the edges and corners of a window") {
    const struct {
        Point mouse;
        std::optional<Edge> edge;
    } cases[] = {
        {{2, 15}, Edge::left},       {{2, 2}, Edge::topLeft},        {{100, 3}, Edge::top},
        {{198, 1}, Edge::topRight},  {{197, 15}, Edge::right},       {{100, 28}, Edge::bottom},
        {{0, 29}, Edge::bottomLeft}, {{199, 29}, Edge::bottomRight}, {{4, 4}, std::nullopt},
        {{196, 26}, std::nullopt},
    };
    for (const auto& [mouse, edge] : cases)
        CHECK(sizeHitTest({200, 30}, {}, mouse) == edge);

    // A slanted side lies well inside the rectangle.
    CHECK(sizeHitTest({200, 30}, {ShapeKind::diamond, 30}, {9, 7}) == Edge::topLeft);
}

TEST_CASE("a stored place off the screen comes back to its edge") {
    const Size screen{800, 600};
    const struct {
        Point stored, place;
    } cases[] = {
        {{100, 50}, {100, 50}}, {{800, 600}, {800, 600}}, {{-5, 50}, {0, 50}},
        {{801, 50}, {0, 50}},   {{100, -1}, {100, 0}},    {{5000, 6000}, {0, 0}},
    };
    for (const auto& [stored, place] : cases)
        CHECK(storedPlace(stored, screen) == place);
}

TEST_CASE("a dragged edge stops short of the opposite one") {
    const Rect before{100, 100, 200, 30};
    const Size minimum{50, 20};
    CHECK(dragEdge(before, Edge::right, {40, 99}, minimum) == Rect{100, 100, 240, 30});
    CHECK(dragEdge(before, Edge::topLeft, {-10, -5}, minimum) == Rect{90, 95, 210, 35});
    CHECK(dragEdge(before, Edge::topLeft, {500, 500}, minimum) == Rect{250, 110, 50, 20});
    CHECK(dragEdge(before, Edge::bottomRight, {-500, -500}, minimum) == Rect{100, 100, 50, 20});
}

TEST_CASE("each shape cuts its own corners off") {
    const struct {
        ShapeKind kind;
        int topLeft, bottomLeft, topRight;
    } cases[] = {{ShapeKind::diamond, 10, 10, 90},
                 {ShapeKind::tapered, 10, 0, 90},
                 {ShapeKind::flared, 0, 10, 100},
                 {ShapeKind::round, 10, 10, 90}};
    for (const auto& [kind, topLeft, bottomLeft, topRight] : cases) {
        const std::vector<Point> outline = computeShapePoints({kind, 20}, {100, 60});
        CHECK(outline.front() == Point{topLeft, 0});
        CHECK(outline[outline.size() / 2 - 1] == Point{bottomLeft, 60});
        CHECK(outline.back() == Point{topRight, 0});
    }
    CHECK(computeShapePoints({ShapeKind::square, 20}, {100, 60}).empty());
}

TEST_CASE("a scroll bar reaches every row and no further") {
    CHECK_FALSE(ScrollModel(8, 8, 100).isNeeded());

    ScrollModel pages(17, 8, 100);
    CHECK_FALSE(pages.scrollBy(-1));
    CHECK(pages.moveThumbTo(45));
    CHECK(pages.firstItem() == 8);
    CHECK(pages.moveThumbTo(1000));
    CHECK(pages.firstItem() == 16);
    CHECK(pages.thumbOffset() == 100);
    CHECK_FALSE(pages.scrollBy(1));

    SUBCASE("with more rows than pixels, or no track at all") {
        for (const int track : {40, 0}) {
            ScrollModel rows(1000, 1, track);
            CHECK(rows.scrollBy(1));
            CHECK(rows.firstItem() == 1);
            rows.moveThumbTo(40);
            CHECK(rows.firstItem() == 999);
        }
    }
}

TEST_CASE("a slide grows from its edge") {
    const Rect window{10, 20, 100, 25};
    CHECK(guiBase(window, Slide::none).isDone());

    const struct {
        Slide slide;
        Rect first;
    } slides[] = {
        {Slide::upwards, {10, 35, 100, 10}},
        {Slide::downwards, {10, 20, 100, 10}},
        {Slide::rightwards, {10, 20, 10, 25}},
        {Slide::leftwards, {100, 20, 10, 25}},
    };
    for (const auto& [slide, first] : slides) {
        guiBase sliding(window, slide);
        sliding.step();
        CHECK(sliding.revealed() == first);
        for (int steps = 1; steps < 10; ++steps)
            sliding.step();
        CHECK(sliding.isDone());
        CHECK(sliding.revealed() == window);
    }
}
