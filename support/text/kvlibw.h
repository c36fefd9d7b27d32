// The code helpers over plain values, for code that holds raw records or a caller's buffers.
// A 16-bit character is in memory order here: A140 is 0x40A1.
#pragma once

#include <cstdint>

namespace kavel {

int _b5Diff(std::uint16_t code, std::uint16_t base);
std::uint16_t _b5Seek(std::uint16_t base, int n);
int _isBig5(std::uint16_t code);
int _gbDiff(std::uint16_t code, std::uint16_t base);

// Orders two arrays by their first differing element, unsigned.
int _int16cmp(const std::uint16_t* a, const std::uint16_t* b, int count);

// `end`, unless null, receives the place after the syllable.
std::uint16_t _str2pcode14(const char* text, const char** end);
// `out` holds 9 bytes.
char* _pcode2str14(std::uint16_t pcode, char* out);
// `codes` holds one code for every two bytes of the text. Returns their number.
int _str2pcodeArr14(const char* text, std::uint16_t* codes);

int _asc2scan(int character);

} // namespace kavel
