// Drawing the index card.
#include "control/windows/lists/list_look.h"

namespace kavel {

void drawCard(const Canvas& canvas, const wndBase& window, Cells cells, int extraHeight,
              std::string_view picture) {
    constexpr int tabColumns = 8;
    constexpr int margin = 4;
    constexpr COLORREF clear = RGB(0xFF, 0xFF, 0xFF);
    Rect card = window.cellToPixels(cells).inset(-margin);
    card.height += extraHeight;
    const Size tab = window.cellsToSize(tabColumns, 1);
    canvas.drawTabFrame(card, 0, tab);
    const HBITMAP bitmap = resBitmap(picture);
    const Rect place = Rect::at(card.corner(), tab).moved(0, 2).centred(bitmapSize(bitmap));
    canvas.drawBitmapTransparent(place.corner(), bitmap, clear);
}

} // namespace kavel
