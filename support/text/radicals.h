// Between the Cangjie keys and the radicals on them.
#pragma once

#include "support/text/big5.h"

#include <string>
#include <string_view>

namespace kavel {

// For each key, the radical of an upper-case letter, the full-width form of a wildcard, or two blanks.
std::string keysToCodes(std::string_view keys);
// The reverse; any other character gives a blank.
std::string radicalsToKeys(std::string_view radicals);

} // namespace kavel
