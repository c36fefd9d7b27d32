// Between the sources' Unicode and the product's code pages.
#pragma once

#include "support/text/big5.h"
#include "support/text/gb2312.h"

#include <optional>
#include <string>

namespace kavel::data {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Code page 950. Each gives 0 where there is no counterpart.
char32_t unicodeOf(Big5Char character);
Big5Char big5Of(char32_t character);

// Code page 936, which has more than GB2312: see GbChar::isValid.
char32_t unicodeOf(GbChar character);
GbChar gbOf(char32_t character);

// Nothing when Big5 lacks one of the characters.
std::optional<std::string> toBig5(std::u32string_view text);
std::u32string fromBig5(std::string_view text);

} // namespace kavel::data
