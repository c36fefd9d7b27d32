#include "control/input/environments.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("the contexts that Env names are chosen, and the others dropped") {
    constexpr int assigned[environmentCount] = {4, 9, 2, 7, 0, 0, 0, 0};
    struct Case {
        std::string_view setting;
        std::vector<int> chosen, dropped;
    };
    for (const auto& [setting, chosen, dropped] : {
             Case{"0, 3, ", {4, 7}, {9, 2, 0}},
             Case{"3,3, 8, -1, x", {7}, {4, 9, 2, 0}},
             Case{"", {}, {4, 9, 2, 7, 0}},
             Case{"5", {0}, {4, 9, 2, 7}},
         }) {
        CAPTURE(setting);
        const EnvironmentChoice choice = chooseEnvironments(setting, assigned);
        CHECK(choice.chosen == chosen);
        CHECK(choice.dropped == dropped);
    }
}
