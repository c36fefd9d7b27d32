// Putting the user's text into a web address or a page, where none of it may count as syntax.
#pragma once

#include <string>
#include <string_view>

namespace kavel {

// `host` is the dictionary's address up to its path.
std::string dictionaryAddress(std::string_view host, std::string_view utf8);

// `opening` is a Big5 page that breaks off inside an INPUT element, just before its value.
std::string queryPageText(std::string_view opening, std::string_view big5);

} // namespace kavel
