// The phonetic conversion engine, kvph32.dll. A unit of its lines holds syllables, and the engine
// picks the character. Most of its calls are in common_calls.h.
#pragma once

#include "engine/include/records.h"
#include "engine/include/status.h"

namespace kavel {

inline constexpr std::size_t headKeyStringSize = 43;
inline constexpr int maxGestures = 40;

extern "C" {

#define KAVEL_CALL(name) KAVEL_STDCALL KVPH_##name
#include "engine/include/common_calls.h"
#undef KAVEL_CALL

// One unit that may be any of the syllables. Answers the character that it shows at first, or 0.
short KAVEL_STDCALL KVPH_insertIcode11(short line, const short* codes, short count);
// With keys, the first entry is a syllable. Without, the second is; when that is 0, the first is a
// character that goes in as plain text. Answers as KVPH_insertIcode11.
short KAVEL_STDCALL KVPH_insertIcode11Candidate(short line, const B5CAND* candidate, short ignored);
// Fixes the next of the first `cycle` homophones at the focus.
short KAVEL_STDCALL KVPH_setKavelCyclicChar(short line, const unsigned short* ignored, short cycle);
// As KVPH_getBatchResult, and the marks that go under the text. Answers `marks`, or null.
char* KAVEL_STDCALL KVPH_getMarkLine(short line, short mode, char* text, char* lengths, char* classes,
                                     short* codes, char* marks);

// Between a code and its Pcode14; 0 and noIcode where there is none.
short KAVEL_STDCALL KVPH_Icode11to14(short code);
short KAVEL_STDCALL KVPH_Icode14to11(short pcode);
// Replaces the Pcode14 in codes[0] by the codes that sound like it (maxGestures). Answers how many; 0
// without codes.
short KAVEL_STDCALL KVPH_getIcodeGestures(short* codes);

// `kbMapFile`, unless null, holds or is the layout of the standard method. 0, or -1 for an unknown method.
int KAVEL_STDCALL KVPH_setKeyboardMethod(short method, const char* kbMapFile);
void KAVEL_STDCALL KVPH_setPinyinMethod(short on);
// The keys of the 37 symbols and 5 tones (headKeyStringSize).
char* KAVEL_STDCALL KVPH_getHeadPhonKeyString(char* out);
}

} // namespace kavel
