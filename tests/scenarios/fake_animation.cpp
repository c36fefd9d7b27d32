// An animation library for the idle show, which blackens the rectangle that it is given.
#include "support/win/module.h"

KAVEL_EXPORT void KVIME_playAnimation(HWND window, int left, int top, int right, int bottom) {
    const HDC dc = GetDC(window);
    PatBlt(dc, left, top, right - left, bottom - top, BLACKNESS);
    ReleaseDC(window, dc);
}

KAVEL_EXPORT void KVIME_stopAnimation() {}
