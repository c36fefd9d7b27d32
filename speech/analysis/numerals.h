// Numbers in Chinese numerals.
#pragma once

#include "support/text/big5.h"

#include <string>

namespace kavel::speech {

// The numerals that name a group of four digits, from the smallest.
inline constexpr std::string_view largeUnits = "萬億兆京垓紫";

Big5Char numeralOf(char digit);

// "10,005.2" gives 一萬零五點二. A number too long for the large units is read digit by digit.
std::string numberToChinese(std::string_view number);

// 二千二百 becomes 兩千兩百.
std::string applyLiangRule(std::string numerals);

} // namespace kavel::speech
