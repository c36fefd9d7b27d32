// From the program's own texts to what Windows shows.
#pragma once

#include "support/win/code_page.h"

#include <string>
#include <string_view>

namespace kavel {

// Knows the characters of the Big5 extensions too.
std::wstring big5ToWideByTable(std::string_view big5);

// In simplified characters when that is the display code page.
std::wstring displayText(std::string_view big5, CodePage codePage = displayCodePage());

} // namespace kavel
