// The exports of wordforge.dll, which edits the user's phrases, and lexforge.dll, which edits the words.
#pragma once

#include <cstdint>

// Each runs its dialog, and answers 1 when that was left with OK, else 0. `mode` is "PH" or "CJ", for
// the kind of keys. After each save `window` is told to reload; a decimal handle that follows the two
// letters takes its place.
extern "C" {
std::int32_t __stdcall makeUdd(std::int32_t window, const char* mode);
std::int32_t __stdcall makeDic(std::int32_t window, const char* mode);
}
