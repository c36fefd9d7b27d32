// Placing and painting buttons.
#include "control/ui/controls.h"

#include "support/text/big5.h"

namespace kavel {
namespace {

constexpr int labelMargin = 3;

} // namespace

WND_BTN::WND_BTN(wndBase& owner, ButtonLook look) : owner_(owner), look_(look) {
    owner_.controls().add(*this);
}

WND_BTN::~WND_BTN() {
    owner_.controls().remove(*this);
}

void WND_BTN::setLabel(std::string_view label) {
    change(label_, std::string(cutBetweenChars(label, labelLimit())));
}

void WND_BTN::setup(Cells cells, std::string_view label, ColorPair colors) {
    change(cells_, std::optional(cells));
    show(label, colors);
}

void WND_BTN::setupAt(Rect rect, std::string_view label, ColorPair colors) {
    change(cells_, {});
    change(rect_, rect);
    show(label, colors);
}

void WND_BTN::show(std::string_view label, ColorPair colors) {
    setLabel(label);
    setColors(colors);
    setShown(true);
}

void WND_BTN::adjust(Point offset, Size grow) {
    change(offset_, offset);
    change(grow_, grow);
}

Rect WND_BTN::getRect() const {
    const Rect place = cells_ ? owner_.cellToPixels(*cells_) : rect_;
    return place.inset(-grow_.width, -grow_.height).moved(offset_.x, offset_.y);
}

void WND_BTN::click() {
    notify(onClick);
}

void WND_BTN::draw(const Canvas& canvas) const {
    const Rect rect = getRect();
    paintPart(canvas, rect);
    paintFace(canvas, isPressed() ? rect.moved(1, 1) : rect);
    if (hasFocus())
        canvas.drawXorDottedRect(rect.inset(2));
}

void WND_BTN::paintPart(const Canvas& canvas, Rect rect) const {
    const bool isLit = isSelected() || (isHovered() && isEnabled());
    const bool hasOwnFill = colors_.fill != Color::userBack;
    if (isLit || hasOwnFill || look_ != ButtonLook::plain)
        canvas.fillRectColor(rect.inset(1), isLit        ? Color::accentTint
                                            : hasOwnFill ? colors_.fill
                                                         : Color::paper);

    if (isPressed() || isSelected())
        canvas.drawRoundFrame(rect, bevels::accent);
    else if (look_ == ButtonLook::push && !isDimmed())
        canvas.drawRoundFrame(rect, bevels::window);
    else if (look_ != ButtonLook::plain)
        canvas.drawRoundFrame(rect, bevels::flat);
}

void TXT_BTN::paintFace(const Canvas& canvas, Rect rect) const {
    const Rect room = align_ == Align::centre ? rect : rect.inset(labelMargin, 0);
    canvas.drawText(room, labelText(), ink(), align_);
}

void VOCA_BTN::paintFace(const Canvas& canvas, Rect rect) const {
    const std::string_view label = labelText();
    const std::string_view key = cutBetweenChars(label, keyColumns);
    const Rect cell{rect.x, rect.y, owner().charWidth(), rect.height};
    canvas.drawTextCodePage(cell, key, colors::marked.ink);
    canvas.drawTextCodePage(cell.moved(static_cast<int>(keyColumns) * cell.width, 0),
                            label.substr(key.size()), ink());
}

void BMP_BTN::paintFace(const Canvas& canvas, Rect rect) const {
    canvas.stretchBitmap(rect, bitmap_);
}

void ArrowButton::paintFace(const Canvas& canvas, Rect rect) const {
    canvas.drawArrow(rect, direction_, isDimmed() ? Color::silver : Color::accent);
}

EXIT_BTN::EXIT_BTN(wndBase& owner) : WND_BTN(owner, ButtonLook::plain) {
    onClick = [&owner] { owner.close(); };
    setShown(true);
}

Rect EXIT_BTN::getRect() const {
    const int side = owner().titleBarHeight();
    if (side == 0)
        return {};
    return Rect{owner().getClientRect().right() - side, 1, side, side}.inset(1);
}

void EXIT_BTN::paintFace(const Canvas& canvas, Rect rect) const {
    canvas.drawCross(rect.inset(rect.height / 4 + 1), Color::black);
}

} // namespace kavel
