// How a window slides in.
#pragma once

#include "control/ui/geometry.h"

namespace kavel {

enum class Slide { none, upwards, downwards };

// The part of a window that has been revealed so far.
class guiBase {
public:
    guiBase(Rect window, Slide slide) : window_(window), slide_(slide) {}

    bool isDone() const { return revealed() == window_; }
    // Reveals ten pixels more.
    void step();
    Rect revealed() const;

private:
    Rect window_;
    Slide slide_;
    int extent_ = 0;
};

} // namespace kavel
