// The texts that a program shows, in traditional or simplified characters as the user has chosen.
#pragma once

#include "support/win/code_page.h"

#include <initializer_list>
#include <span>

namespace kavel {

inline constexpr wchar_t productCaption[] = L"翠嵐輸入法";

// One row of a program's message table.
struct Message {
    int id;
    std::wstring_view traditional;
    std::wstring_view simplified = {}; // only where the wording differs, not just the characters
};

// The text of that number for the code page; empty for a number that the table lacks.
std::wstring getLocalMsg(std::span<const Message> table, int id, CodePage codePage);

// The same words in simplified characters, as far as B5INF.TBL knows them.
std::wstring toSimplified(std::wstring_view traditional);

// A text that has no number.
std::wstring getAppTxt(std::wstring_view traditional, CodePage codePage = displayCodePage());

// Puts the arguments in place of the %s and %d of a message, in order.
std::wstring fillMessage(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);

} // namespace kavel
