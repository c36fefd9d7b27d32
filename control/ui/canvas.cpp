// Text, fills, frames and marks.
#include "control/ui/canvas.h"

#include "control/ui/appearance.h"
#include "control/ui/dc_base.h"
#include "control/ui/display_text.h"
#include "support/text/big5.h"

namespace kavel {
namespace {

// In the order of MetalTone.
constexpr COLORREF metalColors[] = {RGB(250, 175, 154), RGB(225, 225, 225), RGB(224, 236, 242),
                                    RGB(195, 225, 178), RGB(225, 195, 222), RGB(254, 241, 184)};

// The corners of a tab, and the two passes of its outline.
constexpr int slant = 4;
constexpr Bevel tabPasses[] = {bevels::tabOuter, bevels::tabInner};

RECT toRECT(Rect rect) {
    return {rect.x, rect.y, rect.right(), rect.bottom()};
}

void fill(HDC dc, Rect rect, COLORREF color) {
    const RECT area = toRECT(rect);
    SetDCBrushColor(dc, color);
    if (!rect.size().isEmpty())
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

COLORREF darker(COLORREF color, int amount) {
    const auto lower = [&](int part) { return std::max(part - amount, 0); };
    return RGB(lower(GetRValue(color)), lower(GetGValue(color)), lower(GetBValue(color)));
}

// A stretch of text that one font draws.
struct Run {
    std::wstring_view text;
    HFONT font;
    int width;
};

// Big5 or GB text, whose every character but the ASCII ones takes the place of an ideograph; or other.
enum class TextKind { chinese, plain };

CharWidth widthIn(TextKind kind, wchar_t unit) {
    return kind == TextKind::chinese && unit >= 0x80 ? CharWidth::full : CharWidth::narrow;
}

std::vector<Run> runsOf(HDC dc, const Font& font, std::wstring_view text, TextKind kind) {
    const auto fontOf = [&](wchar_t unit) { return font.handleFor(unit, widthIn(kind, unit)); };
    std::vector<Run> runs;
    while (!text.empty()) {
        const HFONT handle = fontOf(text.front());
        const auto end = std::ranges::find_if(text, [&](wchar_t unit) { return fontOf(unit) != handle; });
        const int length = static_cast<int>(end - text.begin());
        const Selected selected(dc, handle);
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.data(), length, &extent);
        runs.push_back({text.substr(0, length), handle, extent.cx});
        text.remove_prefix(length);
    }
    return runs;
}

TEXTMETRICW metricsOf(HDC dc, HFONT font) {
    const Selected selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}

int widthOf(const std::vector<Run>& runs) {
    int width = 0;
    for (const Run& run : runs)
        width += run.width;
    return width;
}

void drawRuns(HDC dc, const Font& font, Rect rect, const std::vector<Run>& runs, Color ink, Align align) {
    int x = rect.x + (align == Align::centre ? (rect.width - widthOf(runs)) / 2 : 0);
    const RECT bounds = toRECT(rect);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, getUiColor(ink));
    // The font's em square, which an ideograph fills, is centred; the leading above it is not part of the
    // characters. A character that another face draws stands on the same baseline.
    const TEXTMETRICW line = metricsOf(dc, font.handle());
    const int em = line.tmHeight - line.tmInternalLeading;
    const int baseline = rect.y + (rect.height - em + 1) / 2 + line.tmAscent - line.tmInternalLeading;
    for (const Run& run : runs) {
        const Selected selected(dc, run.font);
        ExtTextOutW(dc, x, baseline - metricsOf(dc, run.font).tmAscent, ETO_CLIPPED, &bounds, run.text.data(),
                    static_cast<UINT>(run.text.size()), nullptr);
        x += run.width;
    }
}

int shorterSide(Rect rect) {
    return std::min(rect.width, rect.height);
}

} // namespace

void Canvas::drawText(Rect rect, std::string_view text, Color ink, Align align) const {
    drawRuns(dc_, font_, rect, runsOf(dc_, font_, displayText(text, codePage_), TextKind::chinese), ink,
             align);
}

void Canvas::drawText(Rect rect, std::wstring_view text, Color ink, Align align) const {
    drawRuns(dc_, font_, rect, runsOf(dc_, font_, text, TextKind::plain), ink, align);
}

void Canvas::drawTextCodePage(Rect firstCell, std::string_view text, Color ink) const {
    int x = firstCell.x;
    for (const std::string_view character : splitChars(text)) {
        const Rect cells{x, firstCell.y, firstCell.width * static_cast<int>(character.size()),
                         firstCell.height};
        // A letter of a proportional font may be wider than its cell.
        drawText(cells.inset(-firstCell.width, 0), character, ink, Align::centre);
        x = cells.right();
    }
}

int Canvas::textWidth(std::string_view text) const {
    return widthOf(runsOf(dc_, font_, displayText(text, codePage_), TextKind::chinese));
}

void Canvas::fillRectColor(Rect rect, Color color) const {
    fill(dc_, rect, getUiColor(color));
}

void Canvas::drawHLine(int from, int to, int y, Color color) const {
    fillRectColor({from, y, to - from, 1}, color);
}

void Canvas::drawVLine(int x, int from, int to, Color color) const {
    fillRectColor({x, from, 1, to - from}, color);
}

void Canvas::drawFrame(Rect rect, Bevel bevel, int passes) const {
    for (int pass = 0; pass < passes; ++pass, rect = rect.inset(1)) {
        drawHLine(rect.x, rect.right(), rect.y, bevel.topLeft);
        drawVLine(rect.x, rect.y, rect.bottom(), bevel.topLeft);
        drawHLine(rect.x, rect.right(), rect.bottom() - 1, bevel.bottomRight);
        drawVLine(rect.right() - 1, rect.y, rect.bottom(), bevel.bottomRight);
    }
}

void Canvas::drawRoundFrame(Rect rect, Bevel bevel) const {
    constexpr int cut = 2;
    const int right = rect.right() - 1;
    const int bottom = rect.bottom() - 1;
    drawHLine(rect.x + cut, rect.right() - cut, rect.y, bevel.topLeft);
    drawVLine(rect.x, rect.y + cut, rect.bottom() - cut, bevel.topLeft);
    drawHLine(rect.x + cut, rect.right() - cut, bottom, bevel.bottomRight);
    drawVLine(right, rect.y + cut, rect.bottom() - cut, bevel.bottomRight);
    for (const int x : {rect.x + 1, right - 1}) {
        fillRectColor({x, rect.y + 1, 1, 1}, bevel.topLeft);
        fillRectColor({x, bottom - 1, 1, 1}, bevel.bottomRight);
    }
}

void Canvas::drawTabFrame(Rect rect, int tabX, Size tab) const {
    // Two passes, the second one pixel inside, each lit at its left and top edges and shaded at its
    // right and bottom ones.
    const Selected pen(dc_, GetStockObject(DC_PEN));
    for (int inset = 0; const Bevel& bevel : tabPasses) {
        const Rect page = rect.inset(inset);
        const int left = page.x + tabX;
        const int right = rect.x + tabX + tab.width - 1 - inset;
        const int shoulder = rect.y + tab.height + inset;
        const int bottom = page.bottom() - 1;
        const int outer = page.right() - 1;
        const POINT tabLit[] = {{page.x, bottom},       {page.x, shoulder},     {left, shoulder},
                                {left, page.y + slant}, {left + slant, page.y}, {right - slant, page.y}};
        const POINT tabShaded[] = {{right - slant, page.y}, {right, page.y + slant}, {right, shoulder}};
        const POINT pageLit[] = {{right, shoulder}, {outer, shoulder}};
        const POINT pageShaded[] = {{outer, shoulder}, {outer, bottom}, {page.x - 1, bottom}};
        SetDCPenColor(dc_, getUiColor(bevel.topLeft));
        Polyline(dc_, tabLit, std::size(tabLit));
        Polyline(dc_, pageLit, std::size(pageLit));
        SetDCPenColor(dc_, getUiColor(bevel.bottomRight));
        Polyline(dc_, tabShaded, std::size(tabShaded));
        Polyline(dc_, pageShaded, std::size(pageShaded));
        ++inset;
    }
}

void Canvas::drawTab(Rect rect) const {
    const Selected pen(dc_, GetStockObject(DC_PEN));
    for (int inset = 0; const Bevel& bevel : tabPasses) {
        const int left = rect.x + inset;
        const int right = rect.right() - 1 - inset;
        const int top = rect.y + inset;
        const int bottom = rect.bottom();
        const POINT lit[] = {{left, bottom}, {left, top + slant}, {left + slant, top}, {right - slant, top}};
        const POINT shaded[] = {{right - slant, top}, {right, top + slant}, {right, bottom}};
        SetDCPenColor(dc_, getUiColor(bevel.topLeft));
        Polyline(dc_, lit, std::size(lit));
        SetDCPenColor(dc_, getUiColor(bevel.bottomRight));
        Polyline(dc_, shaded, std::size(shaded));
        ++inset;
    }
}

void Canvas::drawDottedBox(Rect rect, Color color) const {
    const COLORREF value = getUiColor(color);
    for (int x = rect.x; x < rect.right(); x += 2)
        for (const int y : {rect.y, rect.bottom() - 1})
            SetPixelV(dc_, x, y, value);
    for (int y = rect.y; y < rect.bottom(); y += 2)
        for (const int x : {rect.x, rect.right() - 1})
            SetPixelV(dc_, x, y, value);
}

void Canvas::drawXorDottedRect(Rect rect) const {
    const int mode = SetROP2(dc_, R2_NOT);
    const Selected pen(dc_, GetStockObject(BLACK_PEN));
    // Every second pixel, each once, so that drawing the mark again takes it away.
    for (int x = rect.x; x < rect.right(); x += 2)
        for (const int y : {rect.y, rect.bottom() - 1})
            if (y == rect.y || rect.height > 1)
                invertPixel(x, y);
    for (int y = rect.y + 2; y < rect.bottom() - 1; y += 2)
        for (const int x : {rect.x, rect.right() - 1})
            if (x == rect.x || rect.width > 1)
                invertPixel(x, y);
    SetROP2(dc_, mode);
}

void Canvas::invertPixel(int x, int y) const {
    MoveToEx(dc_, x, y, nullptr);
    LineTo(dc_, x + 1, y);
}

void Canvas::drawCheckBoxFace(Rect rect, Color face, Color edge) const {
    fillRectColor(rect.inset(1), face);
    drawRoundFrame(rect, {edge, edge});
}

void Canvas::drawShapeOutline(Shape shape, Size window, Color color) const {
    const OwnedRegion region = createShapeRegion(shape, window);
    const OwnedBrush brush(CreateSolidBrush(getUiColor(color)));
    if (region)
        FrameRgn(dc_, region.get(), brush.get(), 1, 1);
}

void Canvas::drawMetalFrame(Rect rect, int middle) const {
    constexpr int slowStep = 1;
    constexpr int fastStep = 3;
    // The steps are meant for a title bar; a taller band goes through the same shades.
    constexpr int greatestHeight = 24;
    const Rect band = rect.inset(1);
    const int turn = middle > 0 ? middle : band.height / 2;
    int darkness = 0;
    for (int row = 0; row < band.height; ++row) {
        darkness += row < turn ? slowStep : fastStep;
        const int amount = darkness * std::min(band.height, greatestHeight) / band.height;
        fill(dc_, {band.x, band.y + row, band.width, 1},
             darker(metalColors[static_cast<int>(appearance().metalTone)], amount));
    }
}

void Canvas::drawArrow(Rect rect, Direction direction, Color color) const {
    const int depth = std::max(shorterSide(rect) / 3, 3);
    const bool isUpright = direction == Direction::up || direction == Direction::down;
    const bool tipFirst = direction == Direction::up || direction == Direction::left;
    const Point middle = rect.middle();
    // Filled in its colour within a black outline: the widest line and the two ends of every other.
    for (int line = 0; line < depth; ++line) {
        const int half = tipFirst ? line : depth - 1 - line;
        const int along = line - depth / 2;
        const int edge = half == depth - 1 ? half + 1 : 1;
        const int from = (isUpright ? middle.x : middle.y) - half;
        const int to = (isUpright ? middle.x : middle.y) + half + 1;
        const auto draw = [&](int start, int end, Color ink) {
            if (isUpright)
                drawHLine(start, end, middle.y + along, ink);
            else
                drawVLine(middle.x + along, start, end, ink);
        };
        draw(from, to, color);
        draw(from, std::min(from + edge, to), Color::black);
        draw(std::max(to - edge, from), to, Color::black);
    }
}

void Canvas::drawCheckMark(Rect rect, Color color) const {
    // Two parallel strokes, one pixel apart.
    constexpr int strokes = 2;
    constexpr int spacing = 1;
    const int elbow = rect.width / 3;
    const int lowest = rect.bottom() - strokes * spacing - 1;
    for (int stroke = 0; stroke < strokes; ++stroke)
        for (int column = 0; column < rect.width; ++column) {
            const int y = lowest - std::abs(column - elbow) + stroke * spacing;
            drawVLine(rect.x + column, y, y + 1, color);
        }
}

void Canvas::drawCross(Rect rect, Color color) const {
    const int side = shorterSide(rect);
    const Rect square = rect.centred({side + 1, side});
    for (int row = 0; row < side; ++row)
        for (const int column : {row, side - 1 - row})
            fillRectColor({square.x + column, square.y + row, 2, 1}, color);
}

void Canvas::drawEllipse(Rect rect, Color inside, Color edge) const {
    const Selected pen(dc_, GetStockObject(DC_PEN));
    const Selected brush(dc_, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc_, getUiColor(edge));
    SetDCBrushColor(dc_, getUiColor(inside));
    Ellipse(dc_, rect.x, rect.y, rect.right(), rect.bottom());
}

OwnedRegion createShapeRegion(Shape shape, Size window) {
    std::vector<POINT> polygon;
    for (const Point point : computeShapePoints(shape, window))
        polygon.push_back({point.x, point.y});
    if (polygon.empty())
        return nullptr;
    return OwnedRegion(CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING));
}

} // namespace kavel
