// Which GB character stands for which Big5 character, and back.
#pragma once

#include "support/text/big5.h"
#include "support/text/gb2312.h"

#include <vector>

namespace kavel::data {

// By Big5 ordinal: the simplified form in GB2312, else the character's own code in the GBK
// extension, else 0.
std::vector<GbChar> big5ToGbTable();

// By GB2312 ordinal: the commonest traditional form, or 0.
std::vector<Big5Char> gbToBig5Table();

} // namespace kavel::data
