// Following the application's caret.
#include "control/windows/kpad_expert.h"

#include "control/app/centre.h"
#include "control/input/input_line.h"
#include "control/ui/wnd_table.h"

namespace kavel {

int KpadCaretWnd::columns() const {
    constexpr int usual = 30;
    constexpr int forPhrases = 40;
    return centre().inputKind() == InputKind::phrases ? forPhrases : usual;
}

void KpadCaretWnd::recalcLayout() {
    const int needed = centre().line().getTextWidth();
    widest_ = needed == 0 ? 0 : std::max(widest_, needed);
}

void KpadCaretWnd::fitToScreen() {
    setPos(placeNearCaret(caret_, getWindowRect().size(), charHeight(), screenRect().size()));
}

void KpadCaretWnd::followCaret() {
    refreshPos();
    // The keyboard stays under the user's mouse until it would cover the line.
    if (wndBase* keyboard = findShownWnd(WndId::keyboard);
        keyboard && isOnScreen() && keyboard->getWindowRect().overlaps(getWindowRect()))
        keyboard->refreshPos();
    if (wndBase* keyMap = findWndObject(WndId::keyMap))
        keyMap->refreshPos();
}

void KpadCaretWnd::placeAtCaret(Point caret) {
    constexpr int cellsOfOneKey = 4;
    const bool isInUse = centre().line().getTextWidth() > cellsOfOneKey;
    if (caret == caret_ || (isInUse && isSmallCaretMove(caret_, caret, cellsToSize(1, 1))))
        return;
    caret_ = caret;
    followCaret();
}

void KpadCaretWnd::onMoved() {
    caret_ = getPos(); // until the application's caret next moves
    kpadWnd::onMoved();
}

} // namespace kavel
