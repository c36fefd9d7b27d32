// Cutting another program's text into the pieces that the speech engine is handed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavel {

// A piece ends with its clause, or at 80 bytes. Single bytes that are not read are left out.
std::vector<std::string> speechPiecesOf(std::string_view text);

} // namespace kavel
