// Paging and scrolling a lookup list.
#include "control/windows/lookup/lookup_grid.h"

#include <algorithm>
#include <cctype>

namespace kavel {

LookupGrid::LookupGrid(std::vector<CandidateRow> rows, int selectedRow) : rows_(std::move(rows)) {
    if (rowCount() > maxRows)
        rows_.clear();
    offsets_.resize(rows_.size());
    select(selectedRow);
}

void LookupGrid::select(int index) {
    selected_ = std::max(0, std::min(index, rowCount() - 1));
}

int LookupGrid::pageSize() const {
    return std::min(rowCount(), pageRows);
}

Big5Char LookupGrid::item(int index, int column) const {
    const std::vector<Big5Char>& characters = row(index).characters;
    const auto place = static_cast<std::size_t>(offsets_.at(index) + column);
    return place < characters.size() ? characters[place] : Big5Char{};
}

bool LookupGrid::move(std::uint16_t key) {
    switch (key) {
    case keycode::up:
        select(selected_ - 1);
        return true;
    case keycode::down:
        select(selected_ + 1);
        return true;
    case keycode::home:
        select(pageStart());
        return true;
    case keycode::end:
        select(pageStart() + pageRows - 1);
        return true;
    case keycode::pageUp:
        select(selected_ - pageRows);
        return true;
    case keycode::pageDown:
        select(selected_ + pageRows);
        return true;
    case keycode::left:
        offsets_.at(selected_) -= canScrollLeft(selected_) ? columns : 0;
        return true;
    case keycode::right:
        offsets_.at(selected_) += canScrollRight(selected_) ? columns : 0;
        return true;
    default:
        return false;
    }
}

std::optional<int> columnOfKey(char key, std::string_view selectionKeys) {
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    for (const std::string& keys : {toUpperAscii(selectionKeys), std::string("ASDFZXCV")})
        if (const std::size_t column = keys.find(upper); column < LookupGrid::columns)
            return static_cast<int>(column);
    return std::nullopt;
}

std::string withPlainTone(std::string_view label) {
    constexpr std::string_view plainTones = "234."; // in the order of zhuyinToneMarks
    const std::vector<std::string_view> marks = splitChars(zhuyinToneMarks);
    const std::vector<std::string_view> characters = splitChars(label);
    const auto mark = characters.empty() ? marks.end() : std::ranges::find(marks, characters.back());
    if (mark == marks.end())
        return std::string(label);
    return std::string(label.substr(0, label.size() - mark->size())) + plainTones[mark - marks.begin()];
}

} // namespace kavel
