// Placing the on-screen keyboard, painting a cap, and changing the keyboard's form.
#include "control/windows/keyboard/mpad_wnd.h"

#include "control/app/centre.h"
#include "control/app/settings.h"
#include "control/input/input_options.h"
#include "control/ui/wnd_table.h"
#include "control/windows/keyboard/keyboard.h"
#include "control/windows/kpad_wnd.h"

#include <utility>

KAVEL_EXPORT LRESULT CALLBACK mpadWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr int largestMode = 2;
constexpr int smallestLegibleFont = 11;

using Form = std::unique_ptr<mpadWnd> (*)();

std::unique_ptr<mpadWnd> keyboard;
Form keyboardForm = nullptr;

Form wantedForm() {
    const InputOptions& options = centre().options();
    if (options.chinese && centre().inputKind() == InputKind::phrases)
        return makePhrasePad;
    if (options.chinese && centre().inputKind() == InputKind::zhuyin && options.hsu)
        return makeHsuPad;
    return makeKeyPad;
}

} // namespace

mpadWnd::mpadWnd() : subBase({L"KavelKeyboard", L"KavelMpad2001", mpadWndProc}) {}

void mpadWnd::setKbMode(int mode) {
    kbMode_ = std::clamp(mode, 0, largestMode);
}

int mpadWnd::fittingWidth(int wanted, int columns) const {
    return std::min(wanted, (workArea().width - 2 * frameWidth()) / columns);
}

void mpadWnd::fitToScreen() {
    const Rect area = workArea();
    const Rect input = inputWindow().getWindowRect();
    const wndBase* toolbar = findShownWnd(WndId::toolbar);
    const bool follows = inputWindow().isCaretFollowing();
    Rect place = Rect::at({input.x, input.bottom() + 1}, getWindowRect().size());
    if (follows && !toolbar)
        place = Rect::at({area.centred(place.size()).x, area.bottom() - place.height}, place.size());
    else if (place.bottom() > area.bottom())
        place.y = (follows ? toolbar->getPos().y : input.y) - place.height + 1;
    if (toolbar && toolbar->getPos().y < input.y && place.keptInside(area).overlaps(toolbar->getWindowRect()))
        place.y = toolbar->getPos().y - place.height;
    if (follows && place.keptInside(area).overlaps(input)) // the caret is low on the screen
        place.y = input.y - place.height;
    setPos(place.keptInside(area).corner());
}

// Only the left button types a key.
bool mpadWnd::onMouseHook(const MouseEvent& event) {
    if (event.action == MouseAction::leftDown)
        closeAllSubWnds();
    return event.action == MouseAction::rightDown || event.action == MouseAction::rightUp;
}

void mpadWnd::fitCapFonts(Size cap) {
    if (std::exchange(capSize_, cap) == cap)
        return;
    // A small cap leaves its label some room inside the frame.
    constexpr int usualCapFont = 16;
    constexpr int smallCapRoom = 9;
    const int side = std::min(cap.width, cap.height);
    capFont_.create(chineseFont(std::max(side / 2, std::min(side - smallCapRoom, usualCapFont))));
    cornerFont_.create(chineseFont(std::max(side / 3, smallestLegibleFont)));
}

void mpadWnd::paintCap(const Canvas& canvas, Rect cap, std::string_view label, std::string_view symbols,
                       Color ink) const {
    const Canvas large = canvas.with(capFont_);
    const Canvas little = canvas.with(cornerFont_);
    if (symbols.empty()) { // a long label, as "TAB", takes the smaller font where the larger fills the key
        constexpr int labelMargin = 3;
        const bool fits = large.textWidth(label) <= cap.width - 2 * labelMargin;
        return (fits ? large : little).drawText(cap, label, ink, Align::centre);
    }
    const Rect room = cap.inset(2);
    const bool hasRoomForLabel = room.height >= 2 * smallestLegibleFont + 2;
    if (!hasRoomForLabel)
        return (symbols.size() > 2 ? little : large).drawText(cap, symbols, ink, Align::centre);

    const Size quarter{room.width / 2, room.height / 2};
    little.drawText(Rect::at(room.corner(), {quarter.width - 2, cornerFont_.height() - 2}), label,
                    colors::marked.ink, Align::centre);
    if (symbols.size() == 2) {
        const Rect lower =
            Rect::between(room.x + room.width / 4, room.y + room.height / 4, room.right(), room.bottom());
        return large.drawText(lower, symbols, ink, Align::centre);
    }
    // The quarters that the label leaves, from the last one backwards.
    const std::vector<std::string_view> all = splitChars(symbols);
    for (int place = 3, i = std::min<int>(all.size(), place) - 1; i >= 0; --place, --i) {
        const Point corner{room.x + place % 2 * quarter.width, room.y + place / 2 * quarter.height};
        little.drawText(Rect::at(corner, quarter), all[i], ink, Align::centre);
    }
}

void refreshKeyboard() {
    const bool isCalledUp =
        keyboard && keyboard->getHwnd() && !keyboard->isVisible() && setting::Large.isOn();
    if (const Form form = wantedForm(); form != keyboardForm) {
        std::unique_ptr<mpadWnd> next = form();
        if (keyboard)
            next->takeWindowOf(*keyboard);
        keyboard = std::move(next);
        keyboardForm = form;
        setWndObject(WndId::keyboard, *keyboard);
    }
    keyboard->setKbMode(setting::KBMode.get());
    if (isCalledUp)
        keyboard->slideIn(Slide::downwards);
    else
        keyboard->updateShow(setting::Large.isOn());
    if (wndBase* keyMap = findShownWnd(WndId::keyMap)) // it keeps clear of the keyboard
        keyMap->refreshPos();
}

void keyboardFollowsLine() {
    if (keyboard)
        keyboard->followLine();
}

void destroyKeyboard() {
    keyboard.reset();
    keyboardForm = nullptr;
}

} // namespace kavel
