// The layout of a window: a frame, perhaps a title bar, and inside them a grid of character cells.
#pragma once

#include "control/ui/canvas.h"

#include <optional>
#include <string>

namespace kavel {

class fntBase {
public:
    static constexpr int defaultFrameWidth = 2;

    virtual ~fntBase() = default;

    virtual const Font& getFont() const = 0;
    virtual int charWidth() const { return getFont().width(); }
    virtual int charHeight() const { return getFont().height(); }

    virtual int frameWidth() const { return defaultFrameWidth; }
    // Room between the frame and the cells, on each side.
    virtual Size extraBorder() const { return {}; }
    // A window has a title bar when it has a title.
    virtual std::string title() const { return {}; }
    bool hasTitleBar() const { return !title().empty(); }
    int titleBarHeight() const;

    Size cellsToSize(int columns, int rows) const { return {columns * charWidth(), rows * charHeight()}; }
    // The size of a window whose cells take up `client`.
    Size addFrameToSize(Size client) const;
    Rect cellToPixels(Cells cells) const;
    // Nothing for a point left of the first column or above the first row.
    std::optional<Cells> pointToCell(Point point) const;

    // Character by character, so that columns line up in any font.
    void drawTextCell(const Canvas& canvas, int column, int row, std::string_view text,
                      Color ink = Color::black) const;

protected:
    virtual CodePage textCodePage() const { return CodePage::big5; }
    void drawTitleBar(const Canvas& canvas, int windowWidth) const;
};

} // namespace kavel
