// Drawing off the screen.
#include "control/ui/dc_base.h"

namespace kavel {

dcBase::dcBase(HWND window, Size size)
    : window_(window), size_(size), picture_(CreateCompatibleBitmap(window_.get(), size.width, size.height)),
      memory_(CreateCompatibleDC(window_.get())) {
    if (isOffScreen())
        SelectObject(memory_.get(), picture_.get());
}

dcBase::~dcBase() {
    if (isOffScreen())
        BitBlt(window_.get(), 0, 0, size_.width, size_.height, memory_.get(), 0, 0, SRCCOPY);
}

} // namespace kavel
