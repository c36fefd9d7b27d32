// The characters for metric units, each of which is read as a word of two syllables.
#pragma once

#include "support/text/big5.h"

namespace kavel::speech {

struct UnitReading {
    Big5Char character;
    std::string_view syllables;
};

inline constexpr UnitReading unitReadings[] = {
    {"兞"_b5, "ㄍㄨㄥ ㄙ"},      {"兝"_b5, "ㄍㄨㄥ ㄌㄧˊ"},   {"兣"_b5, "ㄍㄨㄥ ㄏㄠˊ"},
    {"兙"_b5, "ㄍㄨㄥ ㄑㄧㄢˊ"}, {"兡"_b5, "ㄍㄨㄥ ㄌㄧㄤˇ"}, {"兛"_b5, "ㄍㄨㄥ ㄐㄧㄣ"},
    {"糎"_b5, "ㄍㄨㄥ ㄈㄣ"},    {"嗧"_b5, "ㄐㄧㄚ ㄌㄨㄣˊ"}, {"瓩"_b5, "ㄑㄧㄢ ㄨㄚˇ"},
};

} // namespace kavel::speech
