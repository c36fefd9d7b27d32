// What the calls of both conversion engines answer. The codes are 16-bit values; a call that returns
// an int extends their sign, so every failure is negative and compares equal to its name here.
#pragma once

namespace kavel::status {

inline constexpr short ok = 0;
inline constexpr short failed = -1; // of the calls that return a count or an index

// The frame.
inline constexpr short unavailable = static_cast<short>(0xF000); // no tables, or no memory
inline constexpr short badHandle = static_cast<short>(0xEFFF);   // also: every line is in use
inline constexpr short noMemoryForLine = static_cast<short>(0xEFFE);
inline constexpr short refused = static_cast<short>(0xEFFD); // the line cannot start, or take the input

// Loading the tables. Each comes with a message.
inline constexpr short mainBaseMissing = static_cast<short>(0xFF01);
inline constexpr short mainBaseMismatch = static_cast<short>(0xFF02);
inline constexpr short noMemoryForTables = static_cast<short>(0xFF04);
inline constexpr short codeTableUnreadable = static_cast<short>(0xFF05);
inline constexpr short environmentsUnreadable = static_cast<short>(0xFF06);
inline constexpr short classTreeUnreadable = static_cast<short>(0xFF07);
inline constexpr short phraseTreeUnreadable = static_cast<short>(0xFF08);
inline constexpr short rulesUnreadable = static_cast<short>(0xFF09); // also the head of ENV.TAB
inline constexpr short mainBaseUnreadable = static_cast<short>(0xFF0A);
inline constexpr short userBaseNotStarted = static_cast<short>(0xFF0B);

// The user's words and what has been learned.
inline constexpr short wordNotAdded = static_cast<short>(0xFF21); // it is there, or its key is full
inline constexpr short userBaseFull = static_cast<short>(0xFF22);
inline constexpr short noSuchKey = static_cast<short>(0xFF23);
inline constexpr short noSuchWord = static_cast<short>(0xFF24);
inline constexpr short shorthandFull = static_cast<short>(0xFF25);
inline constexpr short userFileFailed = static_cast<short>(0xFF26);
inline constexpr short learningNotSaved = static_cast<short>(0xFF33);

} // namespace kavel::status
