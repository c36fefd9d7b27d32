// The full-width characters that keys type. Each look-up gives no character for a key that has none.
#pragma once

#include "support/text/big5.h"

namespace kavel {

// Chinese punctuation, and the digits.
Big5Char fullWidthPunct(char key);
// For full-width mode. A letter's case follows Shift alone.
Big5Char fullWidthChar(char key, bool shiftHeld);
// The few symbols that have no key of their own.
Big5Char symbolKey(char key);

// What the key types with Shift.
char toShiftedKey(char key);

// The symbol group that row `row` of the symbol list shows; 0 beyond the twenty.
int permuteIndex20(int row);

} // namespace kavel
