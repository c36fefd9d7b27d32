// The steps of a slide.
#include "control/ui/slide.h"

namespace kavel {

void guiBase::step() {
    constexpr int pixelsAtOnce = 10;
    extent_ += pixelsAtOnce;
}

Rect guiBase::revealed() const {
    Rect part = window_;
    if (slide_ != Slide::none)
        part.height = std::min(extent_, window_.height);
    if (slide_ == Slide::upwards)
        part.y = window_.bottom() - part.height;
    return part;
}

} // namespace kavel
