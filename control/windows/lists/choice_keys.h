// The keys that choose among the eight entries of a page, and the paging of such entries.
#pragma once

#include "control/input/keystroke.h"

#include <optional>
#include <string_view>

namespace kavel {

// Both rows choose whichever the panel shows. The letters are for the keyboards that need no digits.
inline constexpr std::string_view choiceDigits = "12345678";
inline constexpr std::string_view choiceLetters = "ASDFZXCV";

// The place on the page that a key chooses.
std::optional<int> choiceOf(Keystroke key);

class Pager {
public:
    explicit constexpr Pager(int pageSize) : pageSize_(pageSize) {}

    // The page stays, if the list still reaches it.
    void setTotal(int total);
    void rewind() { top_ = 0; }

    int top() const { return top_; }
    // The entries on this page.
    int count() const;
    bool hasPages() const { return total_ > pageSize_; }
    bool hasPrevious() const { return top_ > 0; }
    bool hasNext() const { return top_ + pageSize_ < total_; }

    // False at that end of the list.
    bool previous();
    bool next();

private:
    int pageSize_;
    int total_ = 0;
    int top_ = 0;
};

} // namespace kavel
