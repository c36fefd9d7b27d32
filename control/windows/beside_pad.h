// Where a window stands that belongs to the input line.
#pragma once

#include "control/ui/wnd_base.h"

namespace kavel {

// Below the pad or above it, clear of the other windows that are no pop-ups; on the other side
// when the screen has no room on that one. `x` is the pad's own unless it is given.
Point placeBesidePad(const wndBase& window, Direction side, std::optional<int> x = {});

} // namespace kavel
