// The control centre's end of the state that it shares with the IME module.
#pragma once

#include "support/protocol/shared_state.h"

#include <windows.h>

namespace kavel {

// The block is mapped at the first use and held for the life of the program, so that it outlives the
// applications. Where it cannot be mapped, a private copy stands in.
KavelShareMem& sharedState();

// Forgets what an earlier control centre left: the line is empty, and it has the keys.
void initShareObjects();

// Tells the IME module whether editing keys belong to the line or to the application.
void publishLineEmpty(bool empty);

// The windows that have had the keys, newest on top.
void pushKeyWindow(HWND window);
void popKeyWindow();

} // namespace kavel
