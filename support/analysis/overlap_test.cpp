#include "support/analysis/overlap.h"

#include "tests/support/test.h"

namespace kavel {

TEST_CASE("the winner among overlapping words") {
    struct Case {
        const char* what;
        std::vector<competingVoc> words; // start, length, left score, right score
        std::size_t winner;
    };
    const Case cases[] = {
        {"homophones: the highest sum, the first of equals", {{0, 2, 5, 5}, {0, 2, 3, 9}, {0, 2, 9, 3}}, 1},
        {"homophones: the largest also when none is positive",
         {{0, 1, -9, 0}, {0, 1, -5, 0}, {0, 1, -5, 0}},
         1},
        {"the left word is chosen by its left score below zero",
         {{0, 1, -2, 0}, {0, 1, -1, 0}, {1, 1, 0, 0}},
         1},
        {"same start: the longer, whatever it weighs", {{0, 2, 18, 18}, {0, 3, 1, 1}}, 1},
        {"same end: the first", {{0, 3, 1, 1}, {1, 2, 18, 18}}, 0},
        {"one shared unit: a tie is not enough", {{0, 2, 9, 1}, {1, 2, 1, 9}}, 0},
        {"one shared unit: the better", {{0, 2, 9, 18}, {1, 2, 1, 10}}, 1},
        {"the left word is chosen by its left score", {{0, 2, 4, 18}, {0, 2, 9, 1}, {1, 2, 1, 5}}, 1},
        {"two shared units: the first", {{0, 3, 1, 1}, {1, 3, 18, 18}}, 0},
        {"in a row: the middle beats both by three", {{0, 2, 7, 7}, {1, 2, 10, 10}, {2, 2, 7, 7}}, 1},
        {"in a row: too close to the left", {{0, 2, 8, 7}, {1, 2, 10, 10}, {2, 2, 7, 7}}, 0},
        {"in a row: too close to the right", {{0, 2, 7, 7}, {1, 2, 10, 10}, {2, 2, 7, 8}}, 0},
        {"in a row: the third ends with the middle", {{0, 2, 7, 7}, {1, 3, 10, 10}, {2, 2, 8, 1}}, 0},
        {"a long word that would split the next", {{0, 3, 9, 9}, {0, 2, 7, 7}, {2, 2, 7, 7}}, 1},
        {"a long word that is clearly better", {{0, 3, 10, 10}, {0, 2, 7, 7}, {2, 2, 7, 7}}, 0},
        {"crowded: a long word over its own halves", {{0, 3, 1, 1}, {0, 2, 9, 9}, {1, 2, 9, 9}}, 0},
        {"crowded: the first is the heaviest", {{0, 2, 9, 9}, {1, 3, 8, 8}, {1, 2, 8, 8}}, 0},
        {"crowded: a short word wins for the long one", {{0, 2, 9, 9}, {1, 3, 1, 1}, {1, 2, 10, 10}}, 1},
        {"crowded: the third is the longest", {{0, 2, 9, 9}, {1, 2, 9, 9}, {1, 3, 1, 1}}, 2},
    };
    for (const Case& each : cases) {
        CAPTURE(std::string(each.what));
        CHECK(pickOverlapWinner(each.words) == each.winner);
    }
}

} // namespace kavel
