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

std::vector<Run> runsOf(HDC dc, const Font& font, std::wstring_view text) {
    std::vector<Run> runs;
    while (!text.empty()) {
        const HFONT handle = font.handleFor(text.front());
        const auto end =
            std::ranges::find_if(text, [&](wchar_t unit) { return font.handleFor(unit) != handle; });
        const int length = static_cast<int>(end - text.begin());
        const Selected selected(dc, handle);
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.data(), length, &extent);
        runs.push_back({text.substr(0, length), handle, extent.cx});
        text.remove_prefix(length);
    }
    return runs;
}

int widthOf(const std::vector<Run>& runs) {
    int width = 0;
    for (const Run& run : runs)
        width += run.width;
    return width;
}

int shorterSide(Rect rect) {
    return std::min(rect.width, rect.height);
}

} // namespace

void Canvas::drawText(Rect rect, std::string_view text, Color ink, Align align) const {
    drawText(rect, displayText(text, codePage_), ink, align);
}

void Canvas::drawText(Rect rect, std::wstring_view text, Color ink, Align align) const {
    const std::vector<Run> runs = runsOf(dc_, font_, text);
    int x = rect.x + (align == Align::centre ? (rect.width - widthOf(runs)) / 2 : 0);
    const RECT bounds = toRECT(rect);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, getUiColor(ink));
    for (const Run& run : runs) {
        const Selected font(dc_, run.font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        ExtTextOutW(dc_, x, rect.y + (rect.height - metrics.tmHeight + 1) / 2, ETO_CLIPPED, &bounds,
                    run.text.data(), static_cast<UINT>(run.text.size()), nullptr);
        x += run.width;
    }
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
    return widthOf(runsOf(dc_, font_, displayText(text, codePage_)));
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
    constexpr int slant = 4;
    const int left = rect.x + tabX;
    const int right = left + tab.width - 1;
    const int shoulder = rect.y + tab.height;
    const POINT outline[] = {{rect.x, shoulder},
                             {left, shoulder},
                             {left, rect.y + slant},
                             {left + slant, rect.y},
                             {right - slant, rect.y},
                             {right, rect.y + slant},
                             {right, shoulder},
                             {rect.right() - 1, shoulder},
                             {rect.right() - 1, rect.bottom() - 1},
                             {rect.x, rect.bottom() - 1},
                             {rect.x, shoulder}};
    const Selected pen(dc_, GetStockObject(DC_PEN));
    SetDCPenColor(dc_, getUiColor(Color::shadow));
    Polyline(dc_, outline, std::size(outline));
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
    for (int line = 0; line < depth; ++line) {
        const int half = tipFirst ? line : depth - 1 - line;
        const int along = line - depth / 2;
        if (isUpright)
            drawHLine(middle.x - half, middle.x + half + 1, middle.y + along, color);
        else
            drawVLine(middle.x + along, middle.y - half, middle.y + half + 1, color);
    }
}

void Canvas::drawCheckMark(Rect rect, Color color) const {
    constexpr int thickness = 3;
    const int elbow = rect.width / 3;
    const int lowest = rect.bottom() - thickness - 1;
    for (int column = 0; column < rect.width; ++column) {
        const int y = lowest - std::abs(column - elbow);
        drawVLine(rect.x + column, y, y + thickness, color);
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
