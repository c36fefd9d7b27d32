// Mandarin Braille, written in Braille ASCII: one character for each cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavel {

// One character for each item of a text, most often the digit of the cells that it took, so that
// cells can be lined up under the text. A caller may fill it beforehand; the conversion overwrites.
struct BrailleMarks {
    static constexpr char insertedBlank = '8';

    std::string text;
    std::size_t index = 0;
};

// Appends the cells of one word: a syllable in Zhuyin, or a run of ASCII and punctuation.
// True when a blank should follow, which is when the word is not empty and holds no Zhuyin.
bool zhuyinToBraille(std::string_view word, std::string& cells, BrailleMarks& marks);

// The cells of a text whose words are separated by blanks. A '|' only passes over a mark, and a word
// of single bytes whose mark is `insertedBlank` is copied as it stands.
std::string mapWordsByMarks(std::string_view text, std::string& marks);
std::string mapWordsByMarks(std::string_view text);

// A syllable as the keys of a Braille keyboard: its cells, but with '`' for the third tone, and with
// nothing added to a syllable in the first tone.
std::string zhuyinToKeyCodes(std::string_view syllable);

} // namespace kavel
