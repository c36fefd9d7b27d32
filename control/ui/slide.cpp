// The steps of a slide.
#include "control/ui/slide.h"

namespace kavel {

void guiBase::step(int amount) {
    constexpr int leastStep = 10;
    extent_ += leastStep + amount;
}

Rect guiBase::revealed() const {
    Rect part = window_;
    if (slide_ == Slide::upwards || slide_ == Slide::downwards)
        part.height = std::min(extent_, window_.height);
    if (slide_ == Slide::rightwards || slide_ == Slide::leftwards)
        part.width = std::min(extent_, window_.width);
    if (slide_ == Slide::upwards)
        part.y = window_.bottom() - part.height;
    if (slide_ == Slide::leftwards)
        part.x = window_.right() - part.width;
    return part;
}

} // namespace kavel
