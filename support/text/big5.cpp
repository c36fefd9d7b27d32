// Walking a Big5 text without splitting a character.
#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); i += charLength(text, i)) {
        if (result[i] >= from && result[i] <= from + ('z' - 'a'))
            result[i] = static_cast<char>(result[i] - from + to);
    }
    return result;
}

} // namespace

std::vector<std::string_view> splitChars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size(); i += chars.back().size())
        chars.push_back(text.substr(i, charLength(text, i)));
    return chars;
}

std::string_view cutBetweenChars(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size() && end + charLength(text, end) <= maxBytes)
        end += charLength(text, end);
    return text.substr(0, end);
}

std::size_t copyText(std::string_view text, char* buffer, std::size_t bufferSize) {
    if (bufferSize == 0 || !buffer)
        return 0;
    const std::string_view fitting = cutBetweenChars(text, bufferSize - 1);
    *std::copy(fitting.begin(), fitting.end(), buffer) = '\0';
    return fitting.size();
}

std::string_view textInField(const char* field, std::size_t fieldSize) {
    return {field, std::find(field, field + fieldSize, '\0')};
}

std::string toUpperAscii(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLowerAscii(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && toUpperAscii(a) == toUpperAscii(b);
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

} // namespace kavel
