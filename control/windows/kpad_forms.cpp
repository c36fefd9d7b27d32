// The one pad that exists, and the switches between its forms.
#include "control/windows/kpad_wnd.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/ui/wnd_table.h"
#include "control/windows/caret_wnd.h"
#include "control/windows/kpad_expert.h"
#include "control/windows/kpad_simple.h"

namespace kavel {
namespace {

std::unique_ptr<kpadWnd> pad;
std::unique_ptr<CaretWnd> caretWindow;
bool displayHidden = false;

std::unique_ptr<kpadWnd> makePad(bool expert, bool caretFollowing) {
    if (!expert)
        return std::make_unique<KpadSimpleWnd>();
    if (caretFollowing)
        return std::make_unique<KpadCaretWnd>(pad ? pad->getPos() : screenRect().middle());
    return std::make_unique<KpadFixedWnd>();
}

void changeForm(bool expert, bool caretFollowing) {
    if (!switchPadForm(expert, caretFollowing))
        return;
    setting::Expert.set(expert);
    setting::CaretW.set(caretFollowing);
    sharedState().caretFollow = caretFollowing;
    fitLineToPad();
    refreshAll();
}

} // namespace

kpadWnd& inputWindow() {
    return *pad;
}

bool switchPadForm(bool expert, bool caretFollowing) {
    return guarded(false, [&] {
        if (!caretWindow)
            caretWindow = std::make_unique<CaretWnd>();
        std::unique_ptr<kpadWnd> next = makePad(expert, caretFollowing);
        next->restoreSize();
        if (pad) // the other windows belong to that one, and would go with it
            next->takeWindowOf(*pad);
        pad = std::move(next);
        setWndObject(WndId::input, *pad);
        caretWindow->setVisible(pad->isCaretFollowing());
        return true;
    });
}

void destroyPad() {
    caretWindow.reset();
    pad.reset();
}

void toggleExpert() {
    centre().line().finishLine(); // the simple pad could not show it
    changeForm(!pad->isExpert(), false);
}

void toggleCaretFollowing() {
    centre().line().resetAndRedraw();
    changeForm(true, !pad->isCaretFollowing());
}

void savePositions() {
    // Where the caret last was is no place for the fixed pad.
    if (pad->getHwnd() && !pad->isCaretFollowing()) {
        saveRegInt("PositionX", pad->getPos().x);
        saveRegInt("PositionY", pad->getPos().y);
    }
    saveRegInt("XChar", pad->charWidth());
    saveRegInt("YChar", pad->charHeight());
    if (const wndBase* toolbar = findWndObject(WndId::toolbar); toolbar && toolbar->getHwnd()) {
        setting::PositionTX.set(toolbar->getPos().x);
        setting::PositionTY.set(toolbar->getPos().y);
    }
}

void refreshAll() {
    for (const WndId id : {WndId::input, WndId::toolbar, WndId::keyboard, WndId::keyMap})
        if (wndBase* window = findWndObject(id))
            window->refreshPos();
    raiseInputWindows();
}

bool isDisplayHidden() {
    return displayHidden;
}

void setDisplayHidden(bool hidden) {
    displayHidden = hidden;
    refreshAll();
}

} // namespace kavel
