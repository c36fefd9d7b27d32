// Choosing from a page, and turning it.
#include "control/windows/lists/choice_keys.h"

#include <algorithm>
#include <cctype>

namespace kavel {

std::optional<int> choiceOf(Keystroke key) {
    if (key.held.ctrl || !key.isPrintable())
        return std::nullopt;
    for (const std::string_view keys : {choiceDigits, choiceLetters}) {
        if (const auto place = keys.find(static_cast<char>(std::toupper(key.character())));
            place != keys.npos)
            return static_cast<int>(place);
    }
    return std::nullopt;
}

void Pager::setTotal(int total) {
    total_ = total;
    if (top_ >= total_)
        rewind();
}

int Pager::count() const {
    return std::min(pageSize_, total_ - top_);
}

bool Pager::previous() {
    if (!hasPrevious())
        return false;
    top_ -= pageSize_;
    return true;
}

bool Pager::next() {
    if (!hasNext())
        return false;
    top_ += pageSize_;
    return true;
}

} // namespace kavel
