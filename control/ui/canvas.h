// The drawing operations. Places are pixels from the window's top left corner; texts are Big5.
#pragma once

#include "control/ui/colors.h"
#include "control/ui/fonts.h"
#include "control/ui/shape.h"
#include "support/win/code_page.h"

#include <string_view>

namespace kavel {

enum class Align { left, centre };

// No operation leaves anything selected into the device context.
class Canvas {
public:
    Canvas(HDC dc, const Font& font, CodePage codePage) : dc_(dc), font_(font), codePage_(codePage) {}

    HDC dc() const { return dc_; }
    // The same surface with another font: canvas.with(windowFont()).drawText(...).
    Canvas with(const Font& font) const { return {dc_, font, codePage_}; }

    // One line, centred between top and bottom, cut off at the edges, with nothing filled behind it.
    void drawText(Rect rect, std::string_view text, Color ink, Align align = Align::left) const;
    // Not converted to the display code page.
    void drawText(Rect rect, std::wstring_view text, Color ink, Align align = Align::left) const;
    // Each character in the middle of its own one or two cells, from `firstCell` on.
    void drawTextCodePage(Rect firstCell, std::string_view text, Color ink) const;
    int textWidth(std::string_view text) const;

    void fillRectColor(Rect rect, Color color) const;
    // Lines end before `to`.
    void drawHLine(int from, int to, int y, Color color) const;
    void drawVLine(int x, int from, int to, Color color) const;

    // Frames lie inside their rectangle.
    void drawFrame(Rect rect, Bevel bevel, int passes = 1) const;
    void drawRoundFrame(Rect rect, Bevel bevel) const;
    // A page with one tab, which stands inside the rectangle's top `tab.height` pixels.
    void drawTabFrame(Rect rect, int tabX, Size tab) const;
    // One tab of a strip, open at its bottom, where it meets its page.
    void drawTab(Rect rect) const;
    void drawDottedBox(Rect rect, Color color) const;
    // The focus mark: dots that invert what is under them, so that drawing it twice takes it away.
    void drawXorDottedRect(Rect rect) const;
    // A box with rounded corners, to take a check mark.
    void drawCheckBoxFace(Rect rect, Color face, Color edge) const;
    void drawShapeOutline(Shape shape, Size window, Color color) const;
    // A band in the user's metal tone. It darkens slowly down to row `middle` (0: half way), then fast.
    void drawMetalFrame(Rect rect, int middle = 0) const;

    // These fill as much of the rectangle as suits their shape.
    void drawArrow(Rect rect, Direction direction, Color color) const;
    void drawCheckMark(Rect rect, Color color) const;
    void drawCross(Rect rect, Color color) const;
    void drawEllipse(Rect rect, Color inside, Color edge) const;

    // A null bitmap draws nothing. drawBitmap tiles, from the rectangle's corner or from `origin`.
    void drawBitmap(Rect rect, HBITMAP bitmap) const { drawBitmap(rect, bitmap, rect.corner()); }
    void drawBitmap(Rect rect, HBITMAP bitmap, Point origin) const;
    void blitBitmap(Point corner, HBITMAP bitmap) const;
    void stretchBitmap(Rect rect, HBITMAP bitmap) const;
    void drawBitmapTransparent(Point corner, HBITMAP bitmap, COLORREF clear) const;
    // The windows' background, in step with what is already there.
    void drawBgBitmap(Rect rect) const;

private:
    void invertPixel(int x, int y) const;

    HDC dc_;
    const Font& font_;
    CodePage codePage_;
};

// Null for a square window.
OwnedRegion createShapeRegion(Shape shape, Size window);

Size bitmapSize(HBITMAP bitmap);

// A bitmap among the program's own resources, kept for good once loaded. Null when there is none.
HBITMAP resBitmap(std::string_view name);

} // namespace kavel
