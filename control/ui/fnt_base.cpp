// Between character cells and pixels, and the title bar.
#include "control/ui/fnt_base.h"

namespace kavel {

int fntBase::titleBarHeight() const {
    return hasTitleBar() ? dialogFont().height() : 0;
}

Size fntBase::addFrameToSize(Size client) const {
    const Size border = extraBorder();
    return {client.width + 2 * (border.width + frameWidth()),
            client.height + 2 * (border.height + frameWidth()) + titleBarHeight()};
}

Rect fntBase::cellToPixels(Cells cells) const {
    const Size border = extraBorder();
    const Point corner{frameWidth() + border.width + cells.column * charWidth(),
                       frameWidth() + border.height + titleBarHeight() + cells.row * charHeight()};
    return Rect::at(corner, cellsToSize(cells.columns, cells.rows));
}

std::optional<Cells> fntBase::pointToCell(Point point) const {
    const Point inGrid = point - cellToPixels({}).corner();
    if (inGrid.x < 0 || inGrid.y < 0)
        return std::nullopt;
    // A point on the line between two columns belongs to the left one.
    return Cells{std::max(inGrid.x - 1, 0) / charWidth(), inGrid.y / charHeight()};
}

void fntBase::drawTextCell(const Canvas& canvas, int column, int row, std::string_view text,
                           Color ink) const {
    canvas.drawTextCodePage(cellToPixels({column, row}), text, ink);
}

void fntBase::drawTitleBar(const Canvas& canvas, int windowWidth) const {
    if (!hasTitleBar())
        return;
    const Rect bar{0, 0, windowWidth, frameWidth() + titleBarHeight()};
    canvas.drawMetalFrame(bar);
    canvas.drawHLine(1, bar.right() - 1, bar.bottom() - 1, Color::shadow);
    canvas.with(dialogFont()).drawText(bar, title(), Color::black, Align::centre);
}

} // namespace kavel
