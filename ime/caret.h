// Telling the control centre where the application's caret is.
#pragma once

#include "ime/caret_geometry.h"
#include "ime/imm_ddk.h"

namespace kavel::ime {

class CaretReporter {
public:
    // Measures the screen, and reads the distances that all input methods share.
    CaretReporter();

    void report(HIMC context);

private:
    std::optional<Point> placeNearCompositionPoint(HIMC context);

    bool ignoreSystemCaret_;
    Size screenCharacter_;
    PlacementRules rules_;
    std::optional<Point> previous_;
};

} // namespace kavel::ime
