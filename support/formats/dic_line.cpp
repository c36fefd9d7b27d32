// Reader and writers of a line of a .DIC file.
#include "support/formats/dic_line.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view deletionMark = "-";
constexpr std::string_view suppressionMark = "%";

constexpr std::size_t wordColumn = 2;
constexpr std::size_t deletedWordColumn = 10;
constexpr std::size_t spellingColumn = 25;

bool takeMark(std::string_view& line, std::string_view mark) {
    const bool found = line.starts_with(mark);
    line.remove_prefix(found ? mark.size() : 0);
    return found;
}

std::string marksOf(const DicLine& line) {
    return std::string(line.deletes ? deletionMark : "").append(line.suppresses ? suppressionMark : "");
}

} // namespace

bool isFullWidthWord(std::string_view text) {
    while (isWordCharacter(Big5Char::at(text)))
        text.remove_prefix(2);
    return text.empty();
}

DicLine DicLine::parse(std::string_view line) {
    line = trimBlanks(line);
    DicLine parts;
    parts.deletes = takeMark(line, deletionMark);
    parts.suppresses = takeMark(line, suppressionMark);
    parts.word = line.substr(0, line.find(' '));
    parts.spelling = trimBlanks(line.substr(parts.word.size()));
    return parts;
}

std::string DicLine::text() const {
    return marksOf(*this).append(word).append(" ").append(spelling);
}

std::string DicLine::inColumns() const {
    std::string line = marksOf(*this);
    line.insert(0, (deletes ? deletedWordColumn : wordColumn) - line.size(), ' ');
    line += word;
    line.resize(std::max(spellingColumn, line.size() + 1), ' ');
    return line.append(spelling);
}

} // namespace kavel
