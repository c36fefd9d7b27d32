// The message window.
#include "control/ui/msg_wnd.h"

#include "control/ui/display_text.h"
#include "control/ui/wnd_table.h"
#include "support/text/big5.h"

KAVEL_EXPORT LRESULT CALLBACK msgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr UINT_PTR closingTimer = 2;
constexpr int marginColumns = 2;

} // namespace

msgWnd::msgWnd() : subBase({L"KavelInfoMsg", L"KavelMsgw2001", msgWndProc}) {
    setWndObject(WndId::message, *this);
}

bool msgWnd::setText(std::string_view text, unsigned milliseconds) {
    if (!getHwnd() || text.empty())
        return false;
    text_ = cutBetweenChars(text, maxTextBytes);
    std::ranges::replace(text_, '\n', ' ');                // texts written for a message box come here too
    SetWindowTextW(getHwnd(), displayText(text_).c_str()); // for the tools that read the screen
    updateShow(true);
    raise();
    KillTimer(getHwnd(), closingTimer);
    if (milliseconds != 0)
        SetTimer(getHwnd(), closingTimer, milliseconds, nullptr);
    return true;
}

// The timer goes with the old window, so the text does too.
bool msgWnd::create(HWND owner) {
    setVisible(false);
    return subBase::create(owner);
}

Size msgWnd::getClientSize() const {
    return cellsToSize(static_cast<int>(text_.size()) + marginColumns, 1);
}

void msgWnd::fitToScreen() {
    const wndBase* input = findShownWnd(WndId::input);
    if (!input)
        return subBase::fitToScreen();
    Point foot = input->getPos();
    for (const WndId id : {WndId::keyboard, WndId::toolbar}) {
        const wndBase* other = findShownWnd(id);
        if (other && other->getPos().y < foot.y) {
            foot.y = other->getPos().y;
            break;
        }
    }
    const Size size = getWindowRect().size();
    setPos(Rect::at({foot.x, foot.y - size.height}, size).keptInside(screenRect()).corner());
}

void msgWnd::paintFrame(const Canvas& canvas) {
    canvas.fillRectColor(getOwnRect(), colors::note.fill);
    canvas.drawFrame(getOwnRect(), bevels::window);
}

void msgWnd::paintContents(const Canvas& canvas) {
    canvas.drawText(getClientRect(), text_, colors::note.ink, Align::centre);
}

void msgWnd::onTimer(UINT_PTR id) {
    if (id != closingTimer)
        return;
    KillTimer(getHwnd(), closingTimer);
    close();
}

msgWnd& messageWindow() {
    static msgWnd window;
    return window;
}

} // namespace kavel
