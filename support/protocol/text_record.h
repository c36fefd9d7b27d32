// The records in which finished text travels from the control centre to the IME module.
//
// A record is a run of two-byte units, high byte first, that ends at a unit of zero. A unit is 0xFF
// and an ASCII character, a Big5 symbol or kana as it stands, or else a UTF-16 code unit. The
// characters \ and n, side by side in one record, stand for a newline.
#pragma once

#include "support/protocol/shared_state.h"
#include "support/text/big5.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavel {

enum class RecordForm {
    traditional,
    simplified, // the same units, but the kana area is UTF-16 like the rest
    braille,    // a cell is one bare byte, and the record ends at a zero byte
};

// The form that goes with a value of the setting OCodePg.
RecordForm recordFormOf(int outputCode);

// Symbols and kana are their own units: in UTF-16 the full-width ones would begin with 0xFF too.
bool isOwnUnit(Big5Char character);
// Code page 950 lacks the kana and the numerals that follow them. 0 for any other character.
char16_t kanaToUtf16(Big5Char character);
std::string asciiUnit(char character);
std::string utf16Unit(char16_t character);

// What a Big5 character is in UTF-16; 0 when it has no counterpart.
using Big5Lookup = std::function<char16_t(Big5Char)>;

// The units of a Big5 text in the traditional form. A character without a counterpart is left out.
std::string encodeUnits(std::string_view text, const Big5Lookup& toUtf16);

enum class Backslash {
    literal, // typed text: C:\new stays as it is
    escape,  // a stored phrase: \n is a newline
};

// Cuts units into records of at most `maxBytes`, never inside a unit or an escape.
std::vector<std::string> cutIntoRecords(std::string_view units, RecordForm form, std::size_t maxBytes,
                                        Backslash backslash);

// Adds a record to the queue of the shared state. False when the queue is full.
bool queueTextRecord(KavelShareMem& state, std::string_view record);

// Empties the queue, whatever count another process left in it.
std::vector<std::string> takeTextRecords(KavelShareMem& state);

std::u16string decodeTextRecord(std::string_view record, RecordForm form, const Big5Lookup& toUtf16);

} // namespace kavel
