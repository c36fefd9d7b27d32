// The rows of a lookup list, the page of them that shows, and how the keys move about in it.
#pragma once

#include "control/input/input_line.h"

namespace kavel {

class LookupGrid {
public:
    static constexpr int maxRows = 599;
    static constexpr int pageRows = 8;
    static constexpr int columns = 8;

    LookupGrid() = default;
    // Too many rows make an empty grid.
    explicit LookupGrid(std::vector<CandidateRow> rows, int selectedRow = 0);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const CandidateRow& row(int index) const { return rows_.at(index); }
    int selectedRow() const { return selected_; }
    // Shows the page of that row.
    void select(int index);

    // Of a full page; the last one may have fewer rows.
    int pageSize() const;
    int pageStart() const { return selected_ - selected_ % pageRows; }
    bool hasPreviousPage() const { return pageStart() > 0; }
    bool hasNextPage() const { return pageStart() + pageRows < rowCount(); }

    // Each row shows `columns` of its characters at a time. No character beyond its end.
    Big5Char item(int index, int column) const;
    bool canScrollLeft(int index) const { return offsets_.at(index) > 0; }
    bool canScrollRight(int index) const { return static_cast<bool>(item(index, columns)); }

    // False unless it is one of the cursor keys.
    bool move(std::uint16_t key);

private:
    std::vector<CandidateRow> rows_;
    std::vector<int> offsets_;
    int selected_ = 0;
};

// The column that a key chooses: by the engine's selection keys, else by the letters under the left hand.
std::optional<int> columnOfKey(char key, std::string_view selectionKeys);

// The fonts of the GB display lack the tone marks, so there a reading ends in its tone's digit or a dot.
std::string withPlainTone(std::string_view label);

} // namespace kavel
