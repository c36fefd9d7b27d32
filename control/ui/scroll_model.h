// The arithmetic of a scroll bar: which row of items is first, and where the thumb stands for it.
#pragma once

namespace kavel {

class ScrollModel {
public:
    ScrollModel() = default;
    // A list that scrolls by pages has its page as a row. The thumb can travel `trackLength` pixels.
    ScrollModel(int totalItems, int itemsPerRow, int trackLength);

    // False when the items fit into one row.
    bool isNeeded() const { return lastRow_ > 0; }
    bool isAtStart() const { return row_ == 0; }
    bool isAtEnd() const { return row_ == lastRow_; }

    int firstItem() const { return row_ * itemsPerRow_; }
    int thumbOffset() const;

    // Each stops at the ends, and tells whether another row is first now.
    bool scrollBy(int rows) { return scrollToRow(row_ + rows); }
    bool scrollToItem(int item) { return scrollToRow(item / itemsPerRow_); }
    bool moveThumbTo(int offset);

private:
    bool scrollToRow(int row);

    int itemsPerRow_ = 1;
    int trackLength_ = 1;
    int lastRow_ = 0;
    int row_ = 0;
};

} // namespace kavel
