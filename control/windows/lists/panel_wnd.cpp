// A panel's cells, keys and place.
#include "control/windows/lists/panel_wnd.h"

#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/windows/beside_pad.h"
#include "control/windows/kpad_wnd.h"

namespace kavel {

Point placeAtCursor(const wndBase& window) {
    constexpr int columnsLeftOfCursor = 8;
    return placeBesidePad(window, Direction::down,
                          inputWindow().cursorX() - columnsLeftOfCursor * window.charWidth());
}

bool isCursorKey(Keystroke key) {
    return key.code == keycode::home || key.code == keycode::end || key.code == keycode::left ||
           key.code == keycode::right;
}

PanelWnd::PanelWnd(const Grid& grid) : pager_(grid.columns * grid.rows), grid_(grid) {
    for (int place = 0; place < grid.columns * grid.rows; ++place) {
        Cell& cell = cells_.emplace_back(*this, grid.columns > 1 ? ButtonLook::key : ButtonLook::plain);
        cell.onClick = [this, place] { choose(pager_.top() + place); };
    }
    upArrow_.onClick = [this] { turnUp(); };
    downArrow_.onClick = [this] { turnDown(); };
}

std::string_view PanelWnd::choiceKeys() const {
    return centre().link().getSelectKeyIndex(0) == choiceLetters.front() ? choiceLetters : choiceDigits;
}

void PanelWnd::recalcLayout() {
    const std::string_view keys = choiceKeys();
    for (int place = 0; Cell & cell : cells_) {
        const Cells cells{place % grid_.columns * grid_.cellColumns, grid_.firstRow + place / grid_.columns,
                          grid_.cellColumns};
        if (place < pager_.count())
            cell.setup(cells, keys[place] + choiceText(pager_.top() + place));
        else
            cell.hide();
        ++place;
    }
    const int column = grid_.columns * grid_.cellColumns;
    upArrow_.setup({column, grid_.firstRow, arrowColumns});
    upArrow_.setShown(pager_.hasPrevious());
    downArrow_.setup({column, grid_.firstRow + grid_.rows - 1, arrowColumns});
    downArrow_.setShown(pager_.hasNext());
}

bool PanelWnd::onImeKey(std::uint16_t code, std::int32_t keyData) {
    const Keystroke key = centre().keystroke(code, keyData);
    if (const std::optional<int> place = choiceOf(key)) {
        if (*place < pager_.count())
            choose(pager_.top() + *place);
    } else if (key.code == keycode::up) {
        turnUp();
    } else if (key.code == keycode::down) {
        turnDown();
    } else {
        return onOtherKey(key);
    }
    return true;
}

void PanelWnd::turnUp() {
    pager_.previous() ? recalcLayout() : leaveUpwards();
}

void PanelWnd::turnDown() {
    pager_.next() ? recalcLayout() : leaveDownwards();
}

void PanelWnd::passToLine(Keystroke key) {
    close();
    centre().onLineKey(key);
}

void PanelWnd::Cell::paintFace(const Canvas& canvas, Rect rect) const {
    const std::string_view label = labelText();
    const int column = owner().charWidth();
    // A cell of one character is too narrow for a blank on either side of its key.
    const bool isNarrow = rect.width <= 4 * column;
    const Rect key{rect.x + (isNarrow ? 2 : 0), rect.y, isNarrow ? 3 * column / 2 : 3 * column, rect.height};
    canvas.drawText(key, label.substr(0, 1), colors::marked.ink, Align::centre);
    canvas.drawText(Rect::between(key.right(), rect.y, rect.right(), rect.bottom()), label.substr(1), ink());
}

} // namespace kavel
