// Cycling a Cangjie character through the characters of its keys, on the binaries as shipped.
#include "tests/scenarios/engine_lines.h"

using namespace kavel;
using namespace kavel::test;

namespace {

// The text with the character at `unit` taken to the other of 日 and 曰.
std::string turned(std::string text, int unit) {
    const std::string sun = "日";
    const std::string other = text.substr(unit * 2, 2) == sun ? "曰" : sun;
    return text.replace(unit * 2, 2, other);
}

} // namespace

TEST_CASE("a cycled character takes turns wherever it stands, its neighbours stay, and Enter sends it") {
    const unsigned short sameKeys[] = {"日"_b5.memoryOrder(), "曰"_b5.memoryOrder(), 0};
    struct Case {
        std::initializer_list<const char*> codes;
        short stepsBack;
        int focus;
    };
    const Case cases[] = {
        {{"a"}, 0, 0},      {{"onf", "a"}, 0, 1},      {{"a", "a"}, 0, 1},
        {{"a", "a"}, 1, 1}, {{"a", "a", "onf"}, 2, 1},
    };
    // Learning is on where the user leaves it on, and what is learned stays for the cases after.
    for (const bool learning : {false, true}) {
        for (const Case& each : cases) {
            const ShapeLine shape;
            KVCJ_setLearning(shape, learning);
            const std::string typed = shape.convert(each.codes);
            CAPTURE(learning);
            CAPTURE(typed);
            CAPTURE(each.stepsBack);
            KVCJ_moveKavelCursor(shape, static_cast<short>(-each.stepsBack));
            CHECK(KVCJ_setKavelCyclicChar(shape, sameKeys) == status::ok);
            CHECK(shape.text() == turned(typed, each.focus));
            KVCJ_setKavelCyclicChar(shape, sameKeys);
            CHECK(shape.text() == typed);
            // Released at once, with no update of the line in between.
            KVCJ_setKavelCyclicChar(shape, sameKeys);
            KVCJ_setRealTimeMode(shape, realTimeOff);
            KVCJ_moveKavelBufToQue(shape);
            char released[releaseBufferSize] = {};
            KVCJ_getReleaseBuf(shape, released);
            CHECK(released == turned(typed, each.focus));
        }
    }
}
