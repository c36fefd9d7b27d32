// Paging through a list.
#include "control/windows/lists/lst_base.h"

#include "support/protocol/key_codes.h"

#include <algorithm>

namespace kavel {

lstBase::lstBase(int total, int columns, int rowLimit)
    : total_(total), columns_(std::clamp(columns, 1, maxColumns)),
      rows_(std::clamp((total + columns_ - 1) / columns_, 1, std::clamp(rowLimit, 1, maxRows))) {}

void lstBase::select(int item) {
    selected_ = std::clamp(item, 0, std::max(total_ - 1, 0));
    top_ = selected_ - selected_ % pageCells();
}

void lstBase::setTotal(int total) {
    total_ = total;
    select(selected_);
}

bool lstBase::onKey(std::uint16_t key, bool withCtrl) {
    if (total_ == 0)
        return false;
    switch (key) {
    case keycode::left:
        select(selected_ - 1);
        break;
    case keycode::right:
        selected_ == lastCell() ? moveDown() : select(selected_ + 1);
        break;
    case keycode::up:
        moveUp();
        break;
    case keycode::down:
        moveDown();
        break;
    case keycode::pageUp:
        select(selected_ - pageCells());
        break;
    case keycode::pageDown:
        select(selected_ + pageCells());
        break;
    case keycode::home:
        select(withCtrl ? 0 : top_);
        break;
    case keycode::end:
        withCtrl ? showPage((total_ - 1) / pageCells() * pageCells()) : select(lastCell());
        break;
    default:
        return false;
    }
    return true;
}

// Along the page's first row, and from its first cell to the page before.
void lstBase::moveUp() {
    select(selected_ - (selected_ - columns_ >= top_ ? columns_ : 1));
}

void lstBase::moveDown() {
    if (selected_ == lastCell() && selected_ == total_ - 1)
        return select(top_);
    const bool hasItemBelow = selected_ + columns_ <= std::min(lastCell(), total_ - 1);
    select(selected_ + (hasItemBelow ? columns_ : 1));
}

bool isChosenByResting(std::string_view text) {
    const std::size_t opening = text.find('<');
    return opening != std::string_view::npos && opening + 2 < text.size() && text[opening + 2] == '>';
}

} // namespace kavel
