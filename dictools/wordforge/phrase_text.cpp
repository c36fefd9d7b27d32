// Reading phrases from text.
#include "dictools/wordforge/phrase_text.h"

#include "support/formats/udd_file.h"
#include "support/text/big5.h"

#include <algorithm>

namespace kavel::dictools {
namespace {

constexpr std::string_view remarkMark = "/s";
constexpr std::size_t maxUtf16KeyLength = 10;
constexpr std::size_t maxUtf16PhraseLength = 40;

// Empty at the end of the line.
std::string_view takeField(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view field = line.substr(0, line.find(' '));
    line.remove_prefix(field.size());
    return field;
}

// The phrases before a fault are taken.
BadLine readLine(std::string_view line, std::size_t number, bool isUtf16, std::vector<Record>& records) {
    const std::string_view key = takeField(line);
    if (!std::ranges::all_of(key, isAscii))
        return {number, Fault::chineseKey};
    if (key.size() > (isUtf16 ? maxUtf16KeyLength : UddEntry::maxKeySize))
        return {number, Fault::longKey};
    for (std::string_view phrase; !(phrase = takeField(line)).empty();) {
        if (isUtf16 && splitChars(phrase).size() > maxUtf16PhraseLength)
            return {number, Fault::longPhrase, phrase.size()};
        if (phrase.size() > UddEntry::maxPhraseSize)
            return {number, Fault::longPhrase};
        if (hasMissingChar(phrase))
            return {number, Fault::notBig5};
        records.push_back({std::string(key), std::string(phrase)});
    }
    return {number, Fault::none};
}

} // namespace

ImportedText readPhraseText(std::string_view big5, PhraseFileKind kind) {
    const bool isUtf16 = kind == PhraseFileKind::utf16;
    ImportedText text;
    std::size_t number = 1; // as the user's editor counts them, whatever the kind of file
    for (const std::string_view line : importedLines(big5)) {
        const BadLine result =
            readLine(line.starts_with(remarkMark) ? "" : line, number++, isUtf16, text.records);
        if (result.fault == Fault::none)
            continue;
        text.badLines.push_back(result);
        const bool costsOnlyItsLine =
            result.fault == Fault::notBig5 || (isUtf16 && result.fault == Fault::chineseKey);
        if (!costsOnlyItsLine)
            break;
    }
    return text;
}

} // namespace kavel::dictools
