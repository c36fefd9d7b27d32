// A list laid out as pages of a grid, and how the keys move its selection.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavel {

class lstBase {
public:
    static constexpr int maxColumns = 10;
    static constexpr int maxRows = 20;

    lstBase() = default;
    // A page has as many rows as the items need, up to `rowLimit`. The first item is selected.
    lstBase(int total, int columns, int rowLimit);

    int total() const { return total_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int pageCells() const { return columns_ * rows_; }
    // The first item of the page that shows.
    int top() const { return top_; }
    // 0 in an empty list.
    int selected() const { return selected_; }

    // Turns to the item's page. A number beyond either end selects that end.
    void select(int item);
    // The selection keeps its place on the page.
    void showPage(int newTop) { select(selected_ + newTop - top_); }
    // Items have gone, or come. The grid stays as it is.
    void setTotal(int total);

    // The arrows, the page keys, Home and End. With Ctrl, the last two go to the list's first and last page.
    bool onKey(std::uint16_t key, bool withCtrl);

private:
    void moveUp();
    void moveDown();
    int lastCell() const { return top_ + pageCells() - 1; }

    int total_ = 0;
    int columns_ = 1;
    int rows_ = 1;
    int top_ = 0;
    int selected_ = 0;
};

// An item whose text has a mark such as <a> is chosen when the mouse rests on it.
bool isChosenByResting(std::string_view text);

} // namespace kavel
