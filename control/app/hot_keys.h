// The keys with Ctrl, and with Ctrl and Alt, that open a window or switch a mode.
#pragma once

#include "control/input/keystroke.h"

namespace kavel {

// False for a key that is none of them.
bool runHotKey(Keystroke key);

} // namespace kavel
