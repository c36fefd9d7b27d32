// Painting the scroll bar, and following the mouse on it.
#include "control/ui/scroll_bar.h"

namespace kavel {

void ScrollBar::setup(int column, int row, int heightRows, int totalItems, int itemsPerRow) {
    constexpr int rowsOfArrowsAndThumb = 3;
    model_ = {totalItems, itemsPerRow, (heightRows - rowsOfArrowsAndThumb) * owner().charHeight()};
    WND_BTN::setup({column, row, columns, heightRows});
    setShown(model_.isNeeded());
    owner().invalidate();
}

void ScrollBar::setFirstItem(int item) {
    if (model_.scrollToItem(item))
        owner().invalidate();
}

Rect ScrollBar::rectOf(Piece piece) const {
    const Rect bar = getRect();
    const Rect top{bar.x, bar.y, bar.width, owner().charHeight()};
    if (piece == Piece::upArrow)
        return top;
    return top.moved(0,
                     piece == Piece::downArrow ? bar.height - top.height : top.height + model_.thumbOffset());
}

void ScrollBar::draw(const Canvas& canvas) const {
    const Rect bar = getRect();
    canvas.fillRectColor(bar.inset(1), Color::paper);
    canvas.drawRoundFrame(bar, {Color::silver, Color::silver});
    paintFace(canvas, bar);
}

void ScrollBar::paintFace(const Canvas& canvas, Rect) const {
    const auto arrowColor = [&](bool isAtLimit) {
        return isAtLimit || isDimmed() ? Color::silver : Color::accent;
    };
    if (isPressed() && grabbed_ != Piece::thumb)
        canvas.fillRectColor(rectOf(grabbed_).inset(1), Color::accentTint);
    canvas.drawArrow(rectOf(Piece::upArrow), Direction::up, arrowColor(model_.isAtStart()));
    canvas.drawArrow(rectOf(Piece::downArrow), Direction::down, arrowColor(model_.isAtEnd()));
    const Rect thumb = rectOf(Piece::thumb).inset(2, 0);
    canvas.fillRectColor(thumb.inset(1), Color::accentTint);
    canvas.drawRoundFrame(thumb, bevels::accent);
}

void ScrollBar::pressedAt(Point point) {
    mouse_ = point;
    for (const Piece arrow : {Piece::upArrow, Piece::downArrow}) {
        if (rectOf(arrow).contains(point)) {
            grabbed_ = arrow;
            return held();
        }
    }
    const Rect thumb = rectOf(Piece::thumb);
    grabbed_ = Piece::thumb;
    grabY_ = thumb.contains(point) ? point.y - thumb.y : thumb.height / 2;
    draggedTo(point);
}

void ScrollBar::draggedTo(Point point) {
    mouse_ = point;
    if (grabbed_ == Piece::thumb)
        report(model_.moveThumbTo(point.y - grabY_ - rectOf(Piece::upArrow).bottom()));
}

void ScrollBar::held() {
    if (grabbed_ != Piece::thumb && rectOf(grabbed_).contains(mouse_))
        report(model_.scrollBy(grabbed_ == Piece::upArrow ? -1 : 1));
}

void ScrollBar::report(bool moved) {
    if (!moved)
        return;
    owner().invalidate();
    notify(scrolled, model_.firstItem());
}

} // namespace kavel
