// kvtbar2: the faces of the toolbar's buttons. The control centre loads it by name.
#pragma once

#include <windows.h>

// The face of that name, such as "bmp_menus", in any case; null when there is none. All faces have one
// size, and the toolbar may leave out their last row and column. The library keeps the bitmap.
extern "C" HBITMAP getKvTbarBmpID(const char* name);
