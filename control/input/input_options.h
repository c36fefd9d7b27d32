// The user's choices that decide what a key means.
#pragma once

#include "control/input/kinds.h"
#include "control/tables/zhuyin_layouts.h"

namespace kavel {

struct InputOptions {
    static constexpr int shortCycle = 3;
    static constexpr int longCycle = 5;

    bool chinese = true;
    bool capsLock = false; // as of the key being handled, which may have waited
    bool fullWidth = false;
    bool caseSwap = false;

    KeyboardLayout layout;
    bool hsu = false; // rides on top of `layout`, which is back when this goes off
    std::optional<std::string> userKeyOrder = {}; // of the file that the engine reads too
    bool tongyong = true;

    // Space goes round this many homophones; with 0 it is only a blank.
    int spaceCycle = shortCycle;
    MapId mapId = MapId::none;
    bool autoPhrase = false; // a phrase needs no Space once its whole abbreviation has singled it out

    bool usesUserLayout() const { return !hsu && layout.current() == layoutId::userDefined; }
};

} // namespace kavel
