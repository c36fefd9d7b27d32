// A text file of phrases: on each line an ASCII key and its phrases, between blanks.
#pragma once

#include "dictools/records/record.h"

namespace kavel::dictools {

// How the file was encoded, before its text was turned into Big5. Each kind has its own limits.
enum class PhraseFileKind { narrow, utf16 };

ImportedText readPhraseText(std::string_view big5, PhraseFileKind kind);

} // namespace kavel::dictools
