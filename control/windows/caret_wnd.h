// The empty companion of the pad that follows the caret. It is visible exactly while that pad exists.
#pragma once

#include "control/ui/popup.h"

namespace kavel {

class CaretWnd : public subBase {
public:
    CaretWnd();

protected:
    Size getClientSize() const override { return {}; }
    bool onMouseMsg(const MouseEvent& event) override { return event.action == MouseAction::leftDown; }
};

} // namespace kavel
