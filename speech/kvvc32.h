// The speech engine, kvvc32.dll: Big5 text read aloud, or turned into Zhuyin, Braille and map codes.
// Speech runs on the caller's thread through a hidden window, so a caller must pump messages.
#pragma once

#include "speech/map_scheme.h"

#include <cstdint>

namespace kavel {

// What the speaking calls return, as an int.
enum class SpeechError : int {
    none = 0,
    noWindow = -10,
    noMemory = -11,
    indexMissing = -20,
    indexMemory = -21,
    indexUnreadable = -22,
    soundsMissing = -23,
    headerMemory = -24,
    bufferMemory = -25,
    badDevice = -30,
    deviceInUse = -31,
    deviceMemory = -32,
    badFormat = -33,
    deviceFailed = -34,
    tablesFailed = -40,
    sourceMissing = -41,
    targetFailed = -42,
};

inline constexpr wchar_t speakerWindowClass[] = L"DLLKvSpeaker";
inline constexpr int maxPcodesOfText = 128;

} // namespace kavel

extern "C" {

// Each adds its text to what is being spoken and returns at once. When all has been said, or nothing
// could be, the control centre is sent Command::speechDone, which may be before the call returns.
int __stdcall KVVOC_textOut(const char* text);
int __stdcall KVVOC_textOutW(const wchar_t* text);
int __stdcall KVVOC_bcodeOut(int character); // lead byte low

// Writes the speech into a WAV file and plays nothing. A null path is KvTTS001.wav in the data folder.
int __stdcall KVVOC_textOutWav(const char* text, const char* path);

// These two reach the speaker of any process. The first cuts a pause short, the second ends the speech.
int __stdcall KVVOC_stop();
int __stdcall KVVOC_break();
int __stdcall KVVOC_isStop();

// Rest 0 to 200, frequency and echo 0 to 100. They are stored for the user and hold from the next speech.
int __stdcall KVVOC_setParam(int rest, int frequency, int echo);
void __stdcall KVVOC_setVolume(int volume); // 1 to 10
void __stdcall KVVOC_setPercentOfWavLen(int percent);
char __stdcall KVVOC_setVoiceType(char voice); // 'm' or 'w'
// Whether a third tone before another becomes a second. Unless this is called, the first use decides:
// speaking switches it on, a conversion off.
int __stdcall KVVOC_autoConvertTone23(int on);
int __stdcall KVVOC_setProunceNumber2(int choice);                 // 2 reads 2200 as 兩千兩百
std::intptr_t __stdcall KVVOC_setProunceDigit(std::intptr_t rule); // 1 reads digits as numbers, 0 singly

// The folder that holds SPKTAB; the install folder unless set. `buffer` holds 260 bytes.
const char* __stdcall KVVOC_setPath(const char* folder);
void __stdcall KVVOC_getPath(char* buffer);

// With a null `out` these three return the size that it must have.
// Each syllable in Zhuyin with a blank after it. Returns the number of items, or a SpeechError.
int __stdcall KVVOC_text2ph(const char* text, char* out);
// `marks` is as large as `out`, and may be null.
int __stdcall KVVOC_text2Bril(const char* text, char* out, char* marks);
int __stdcall KVVOC_text2MapCode(const char* text, char* out, int withTone, int scheme);

// `codes` holds maxPcodesOfText. What is no syllable gives 0. Returns their number.
int __stdcall KVVOC_text2pcode14(const char* text, std::int32_t* codes);

// The readings of a character (lead byte low) in a table such as QzPhonetic.TBL. `out` holds 21 bytes.
// 1 found, 0 not found, -1 no table.
int __stdcall KVVOC_getPoYin(std::uint16_t character, char* out, const char* tablePath);
// One syllable in another spelling, with its tone; one that is unknown is copied. `out` holds 16 bytes,
// and no fewer than the syllable takes.
int __stdcall KVVOC_getMapCode(const char* syllable, char* out, int source, int target);

void __stdcall KVVOC_showLastError(int error);
}
