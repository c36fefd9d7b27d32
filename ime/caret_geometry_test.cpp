#include "ime/caret_geometry.h"

#include "tests/support/test.h"

using namespace kavel::ime;

TEST_CASE("the line goes below the text, or above it at the bottom of the screen, and does not jitter") {
    const PlacementRules rules{{{0, 0}, {800, 600}}, {40, 20}, 0, 16, 64, 16};
    const auto place = [&](Point text, std::optional<Point> previous = std::nullopt) {
        return placeNear({text, {16, 16}}, rules, previous);
    };
    CHECK(place({100, 50}) == Point{100, 66});
    CHECK(place({790, 580}) == Point{760, 560});
    CHECK_FALSE(place({164, 50}, Point{100, 66}));
    CHECK(place({165, 50}, Point{100, 66}) == Point{165, 66});
    CHECK(place({100, 66}, Point{100, 66}) == Point{100, 82}); // near enough, but it would hide the text
}
