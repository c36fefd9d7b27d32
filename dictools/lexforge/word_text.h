// Words as text: the lists that a user imports, an engine's dump, and the lines of a .DIC file.
#pragma once

#include "dictools/records/record.h"

#include <span>

namespace kavel::dictools {

inline constexpr std::size_t maxSpellingSize = 40;

// The phonetic engine files a word under its Zhuyin syllables, the shape-code engine under the word alone.
enum class WordKeys { none, zhuyin };

// Whether the engine would take the word. Drops the blanks around both fields.
Fault checkWord(Record& word, WordKeys keys);

// Ends at the first bad line. It skips deletions, suppressed words, and words that lack their keys.
ImportedText readWordList(std::string_view big5, WordKeys keys);

// The added words of the phonetic engine's dump.
std::vector<Record> readDump(std::string_view dump);

enum class Change { add, remove };

// Each with its line end.
std::string dicLines(std::span<const Record> words, Change change);

} // namespace kavel::dictools
