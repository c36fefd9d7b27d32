// What both editors list, and what can be wrong with it.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace kavel::dictools {

// A phrase or a word, and the keys that type it. Always Big5, whatever the screen shows.
struct Record {
    std::string key;
    std::string text;

    auto operator<=>(const Record&) const = default;
};

enum class Fault {
    none,
    notBig5,
    chineseKey,
    blankInKey,
    longKey,
    longPhrase,
    halfWidthWord,
    longWord,
    badSpelling,
};

constexpr bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Stands for a character that Big5 lacks. It is neither ASCII nor a lead byte.
inline constexpr std::string_view missingChar = "\x80";

bool hasMissingChar(std::string_view text);

struct BadLine {
    std::size_t number;
    Fault fault;
    std::size_t length = 0; // of the offending text in bytes, where the message gives it

    bool operator==(const BadLine&) const = default;
};

// What a text file holds, up to the line that ended the reading.
struct ImportedText {
    std::vector<Record> records;
    std::vector<BadLine> badLines;
};

// The lines of a file to import. Ctrl+Z ends the file, and a NUL its line.
std::vector<std::string_view> importedLines(std::string_view text);

// A field of a line of the list.
std::string padded(std::string_view text, std::size_t width);

} // namespace kavel::dictools
