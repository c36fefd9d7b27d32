// The shape-code conversion engine, kvbf32.dll. A unit of its lines holds the Big5 characters that the
// keys may mean, and the engine picks one; so the codes of units and of words are characters, and only
// the calls on the code table take places in it. Most of its calls are in common_calls.h.
#pragma once

#include "engine/include/records.h"
#include "engine/include/status.h"

namespace kavel {

extern "C" {

#define KAVEL_CALL(name) KAVEL_STDCALL KVCJ_##name
#include "engine/include/common_calls.h"
#undef KAVEL_CALL

// Fixes the character that follows the focus's in the list, which ends with 0. Only its first
// `qCycles` take turns; a null list changes nothing.
short KAVEL_STDCALL KVCJ_setKavelCyclicChar(short line, const unsigned short* characters);
// A rank: 0 is the commonest.
short KAVEL_STDCALL KVCJ_getBig5Freq(short line, unsigned short big5);
// The code of a key string, or noIcode.
short KAVEL_STDCALL KVCJ_str2Icode(const char* keys);
}

} // namespace kavel
