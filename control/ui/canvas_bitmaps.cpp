// Drawing bitmaps.
#include "control/ui/canvas.h"

#include "control/ui/appearance.h"
#include "control/ui/dc_base.h"
#include "support/win/module.h"

#include <map>

namespace kavel {
namespace {

// A bitmap that can be copied from.
class Source {
public:
    Source(HDC target, HBITMAP bitmap)
        : size(bitmapSize(bitmap)), dc_(CreateCompatibleDC(target)), selected_(dc_.get(), bitmap) {}

    HDC dc() const { return dc_.get(); }
    const Size size;

private:
    OwnedMemoryDc dc_;
    Selected selected_;
};

int offsetInTile(int distance, int tile) {
    return (distance % tile + tile) % tile;
}

} // namespace

void Canvas::drawBitmap(Rect rect, HBITMAP bitmap, Point origin) const {
    const Source tile(dc_, bitmap);
    if (tile.size.isEmpty())
        return;
    for (int y = rect.y; y < rect.bottom();) {
        const int top = offsetInTile(y - origin.y, tile.size.height);
        const int height = std::min(tile.size.height - top, rect.bottom() - y);
        for (int x = rect.x; x < rect.right();) {
            const int left = offsetInTile(x - origin.x, tile.size.width);
            const int width = std::min(tile.size.width - left, rect.right() - x);
            BitBlt(dc_, x, y, width, height, tile.dc(), left, top, SRCCOPY);
            x += width;
        }
        y += height;
    }
}

void Canvas::blitBitmap(Point corner, HBITMAP bitmap) const {
    drawBitmap(Rect::at(corner, bitmapSize(bitmap)), bitmap);
}

void Canvas::stretchBitmap(Rect rect, HBITMAP bitmap) const {
    const Source source(dc_, bitmap);
    SetStretchBltMode(dc_, HALFTONE);
    if (!source.size.isEmpty())
        StretchBlt(dc_, rect.x, rect.y, rect.width, rect.height, source.dc(), 0, 0, source.size.width,
                   source.size.height, SRCCOPY);
}

void Canvas::drawBitmapTransparent(Point corner, HBITMAP bitmap, COLORREF clear) const {
    const Source source(dc_, bitmap);
    const auto [width, height] = source.size;
    if (!source.size.isEmpty())
        TransparentBlt(dc_, corner.x, corner.y, width, height, source.dc(), 0, 0, width, height, clear);
}

void Canvas::drawBgBitmap(Rect rect) const {
    if (const HBITMAP background = currentBackground())
        drawBitmap(rect, background, {0, 0});
    else
        fillRectColor(rect, Color::userBack);
}

Size bitmapSize(HBITMAP bitmap) {
    BITMAP facts;
    if (!bitmap || !GetObjectW(bitmap, sizeof facts, &facts))
        return {};
    return {facts.bmWidth, facts.bmHeight};
}

HBITMAP resBitmap(std::string_view name) {
    static std::map<std::wstring, OwnedBitmap> loaded;
    const auto [entry, isNew] = loaded.try_emplace(widen(name));
    if (isNew)
        entry->second.reset(LoadBitmapW(thisModule(), entry->first.c_str()));
    return entry->second.get();
}

} // namespace kavel
