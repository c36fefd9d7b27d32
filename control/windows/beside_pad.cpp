// Finding room beside the input line.
#include "control/windows/beside_pad.h"

#include "control/ui/wnd_table.h"
#include "control/windows/kpad_wnd.h"

namespace kavel {

Point placeBesidePad(const wndBase& window, Direction side, std::optional<int> x) {
    std::vector<Rect> taken;
    for (const WndId id : {WndId::toolbar, WndId::keyboard, WndId::keyMap, WndId::idiom})
        if (const wndBase* other = findShownWnd(id); other && other != &window)
            taken.push_back(other->getWindowRect());
    const Rect pad = inputWindow().getWindowRect();
    const Rect wanted = Rect::at({x.value_or(pad.x), pad.y}, window.getWindowRect().size());
    return placeBeside(pad, wanted, side, taken, workArea());
}

} // namespace kavel
