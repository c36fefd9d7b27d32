// Reading and writing lines of words.
#include "dictools/lexforge/word_text.h"

#include "engine/include/records.h"
#include "support/formats/dic_line.h"
#include "support/text/zhuyin.h"

#include <optional>

namespace kavel::dictools {
namespace {

constexpr char dumpTotalMark = '*';

std::optional<Record> addedWord(std::string_view line) {
    const DicLine parts = DicLine::parse(line);
    if (parts.word.empty() || parts.deletes || parts.suppresses)
        return std::nullopt;
    return Record{std::string(parts.spelling), std::string(parts.word)};
}

} // namespace

Fault checkWord(Record& word, WordKeys keys) {
    word = {std::string(keys == WordKeys::zhuyin ? trimBlanks(word.key) : ""),
            std::string(trimBlanks(word.text))};
    const std::size_t length = word.text.size() / 2;
    if (hasMissingChar(word.text))
        return Fault::notBig5;
    if (!isFullWidthWord(word.text))
        return Fault::halfWidthWord;
    if (length > maxVocLength)
        return Fault::longWord;
    if (word.key.size() > maxSpellingSize || (!word.key.empty() && parseSyllables(word.key).size() != length))
        return Fault::badSpelling;
    return Fault::none;
}

ImportedText readWordList(std::string_view big5, WordKeys keys) {
    ImportedText text;
    std::size_t number = 0;
    for (const std::string_view line : importedLines(big5)) {
        ++number;
        std::optional<Record> word = addedWord(line);
        if (!word)
            continue;
        if (const Fault fault = checkWord(*word, keys); fault != Fault::none) {
            text.badLines.push_back({number, fault});
            break;
        }
        if (keys == WordKeys::none || !word->key.empty())
            text.records.push_back(std::move(*word));
    }
    return text;
}

std::vector<Record> readDump(std::string_view dump) {
    std::vector<Record> words;
    for (const std::string_view line : splitLines(dump)) {
        if (std::optional<Record> word = addedWord(line); word && !line.starts_with(dumpTotalMark))
            words.push_back(std::move(*word));
    }
    return words;
}

std::string dicLines(std::span<const Record> words, Change change) {
    std::string lines;
    for (const Record& word : words)
        lines.append(DicLine{word.text, word.key, change == Change::remove}.text()).append("\r\n");
    return lines;
}

} // namespace kavel::dictools
