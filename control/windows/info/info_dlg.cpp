// The font, the buttons and the links of an information dialog.
#include "control/windows/info/info_dlg.h"

#include "control/app/centre.h"
#include "control/app/settings.h"

namespace kavel {
namespace {

int fontHeight() {
    constexpr int wideScreen = 800;
    constexpr int onWideScreen = 16;
    constexpr int onNarrowScreen = 12;
    constexpr int extra = 2;
    return (screenRect().width >= wideScreen ? onWideScreen : onNarrowScreen) +
           (setting::ExtraDlgSz.isOn() ? extra : 0);
}

} // namespace

void HyperLink::paintFace(const Canvas& canvas, Rect rect) const {
    const Rect text = rect.centred({canvas.textWidth(labelText()), rect.height});
    canvas.drawText(text, labelText(), colors::heading.ink);
    canvas.drawHLine(text.x, text.right(), text.bottom() - 1, colors::heading.ink);
}

bool InfoDlg::showInfoDlg() {
    if (isOpen())
        return true;
    if (!buttons_.empty())
        buttons_.front().takeFocus();
    return font_.create(chineseFont(fontHeight())) && open(Slide::upwards);
}

bool InfoDlg::onImeKey(std::uint16_t key, std::int32_t keyData) {
    return popBase::onKey(key) ||
           focusOrder_.onOptionKey(centre().keystroke(key == keycode::enter ? ' ' : key, keyData));
}

void InfoDlg::addButton(Cells cells, std::string_view label, std::function<void()> then) {
    TXT_BTN& button = buttons_.emplace_back(*this);
    button.setup(cells, label);
    button.adjust({}, {0, 3});
    button.onClick = [this, then] {
        close();
        notify(then);
    };
    focusOrder_.add(button);
}

HCURSOR InfoDlg::cursorAt(Point point) const {
    const bool overLink = dynamic_cast<const HyperLink*>(controls().controlAt(point)) != nullptr;
    return overLink ? LoadCursorW(nullptr, IDC_HAND) : popBase::cursorAt(point);
}

} // namespace kavel
