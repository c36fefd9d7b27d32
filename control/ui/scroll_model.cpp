// Between the rows of a list and the pixels of its scroll bar's track.
#include "control/ui/scroll_model.h"

#include <algorithm>
#include <utility>

namespace kavel {

ScrollModel::ScrollModel(int totalItems, int itemsPerRow, int trackLength)
    : itemsPerRow_(std::max(itemsPerRow, 1)), trackLength_(std::max(trackLength, 1)),
      lastRow_(std::max(totalItems - 1, 0) / itemsPerRow_) {}

int ScrollModel::thumbOffset() const {
    return isNeeded() ? row_ * trackLength_ / lastRow_ : 0;
}

bool ScrollModel::moveThumbTo(int offset) {
    return scrollToRow((offset * lastRow_ + trackLength_ / 2) / trackLength_);
}

bool ScrollModel::scrollToRow(int row) {
    const int before = std::exchange(row_, std::clamp(row, 0, lastRow_));
    return row_ != before;
}

} // namespace kavel
