// The lines of the .DIC file.
#include "engine/core/user/change_files.h"

#include "support/formats/dic_line.h"
#include "support/text/zhuyin.h"

namespace kavel::engine {
namespace {

std::vector<std::uint16_t> knownSyllables(std::string_view spelling, const ph2b5Center& codes) {
    std::vector<std::uint16_t> stored;
    for (const Pcode14 syllable : parseSyllables(spelling)) {
        if (codes.fromStored(syllable.value))
            stored.push_back(syllable.value);
    }
    return stored;
}

// Returns why the line is refused, or nothing.
std::string_view parseChange(std::string_view line, const ph2b5Center& codes, const UserDialect& dialect,
                             WordChange& change) {
    const DicLine parts = DicLine::parse(line);
    change.deletes = parts.deletes;
    change.type = parts.suppresses ? WordType::suppressed : WordType::added;
    if (!isFullWidthWord(parts.word))
        return " 詞彙包含半形字元";
    std::vector<Big5Char> characters;
    for (const std::string_view character : splitChars(parts.word))
        characters.push_back(Big5Char::at(character));
    if (characters.empty())
        return " 詞不見了";
    if (characters.size() > maxWordLength)
        return " 詞長超過四";

    const std::vector<std::uint16_t> syllables = knownSyllables(parts.spelling, codes);
    if (dialect.spellsWords && syllables.size() != characters.size())
        return " 注音個數不符";
    for (std::size_t i = 0; i < characters.size(); ++i)
        change.word.append(dialect.spellsWords ? syllables[i] : characters[i].memoryOrder(), characters[i]);
    return {};
}

} // namespace

ChangeFile<WordChange> readWordChanges(std::string_view text, const ph2b5Center& codes,
                                       const UserDialect& dialect) {
    ChangeFile<WordChange> file;
    for (const std::string_view line : splitLines(text)) {
        const std::string_view content = trimBlanks(line);
        if (content.empty())
            continue;
        WordChange change;
        const std::string_view reason = parseChange(content, codes, dialect, change);
        if (reason.empty()) {
            file.changes.push_back(change);
            continue;
        }
        file.refused += line;
        if (line.find(reason) == std::string_view::npos)
            file.refused += reason;
        file.refused += lineEnd;
    }
    return file;
}

std::string logLine(const WordChange& change, const UserDialect& dialect) {
    std::string spelling;
    for (int i = 0; i < change.word.length; ++i)
        spelling += (dialect.spellsWords ? zhuyinText({change.word.codes[i]}) : "") + ' ';
    return std::string(lineEnd) +
           DicLine{change.word.text(), spelling, change.deletes, change.type == WordType::suppressed}
               .inColumns();
}

} // namespace kavel::engine
