// The text handling that the two kinds of record share.
#include "dictools/records/record.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel::dictools {

bool hasMissingChar(std::string_view text) {
    return std::ranges::count(splitChars(text), missingChar) != 0;
}

std::vector<std::string_view> importedLines(std::string_view text) {
    constexpr char endOfText = '\x1A';
    std::vector<std::string_view> lines = splitLines(text.substr(0, text.find(endOfText)));
    for (std::string_view& line : lines)
        line = textInField(line.data(), line.size());
    return lines;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string field(cutBetweenChars(text, width));
    field.resize(width, ' ');
    return field;
}

} // namespace kavel::dictools
