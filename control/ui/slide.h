// How a window slides in.
#pragma once

#include "control/ui/geometry.h"

namespace kavel {

// Each from the edge where it starts: upwards from the bottom, rightwards from the left.
enum class Slide { none, upwards, downwards, rightwards, leftwards };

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
