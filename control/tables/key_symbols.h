// The full-width characters that keys type. Each look-up gives no character for a key that has none.
#pragma once

#include "support/text/big5.h"

#include <string>
#include <string_view>

namespace kavel {

// Chinese punctuation, and the digits.
Big5Char fullWidthPunct(char key);
// For full-width mode. A letter's case follows Shift alone.
Big5Char fullWidthChar(char key, bool shiftHeld);
// The few symbols that have no key of their own.
Big5Char symbolKey(char key);

// What the key types with Shift.
char toShiftedKey(char key);

// The text up to its first blank.
std::string_view cutAtBlank(std::string_view text);

// The symbol group that row `row` of the symbol list shows; 0 beyond the twenty.
int permuteIndex20(int row);

// The text in units of two bytes: an internal code (a vowel with a tone mark) as it is, and every
// other byte behind 0xFF.
std::string unitsOfText(std::string_view text);

} // namespace kavel
