// The steps of a slide.
#include "control/ui/slide.h"

namespace kavel {

void guiBase::step() {
    constexpr int pixelsAtOnce = 10;
    extent_ += pixelsAtOnce;
}

Rect guiBase::revealed() const {
    Rect part = window_;
    switch (slide_) {
    case Slide::none:
        break;
    case Slide::upwards:
    case Slide::downwards:
        part.height = std::min(extent_, window_.height);
        break;
    case Slide::rightwards:
    case Slide::leftwards:
        part.width = std::min(extent_, window_.width);
        break;
    }
    if (slide_ == Slide::upwards)
        part.y = window_.bottom() - part.height;
    if (slide_ == Slide::leftwards)
        part.x = window_.right() - part.width;
    return part;
}

} // namespace kavel
