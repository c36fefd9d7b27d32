// The lines of the .DIC file.
#include "engine/core/user/change_files.h"

#include "support/text/zhuyin.h"

#include <algorithm>

namespace kavel::engine {
namespace {

constexpr std::string_view deletionMark = "-";
constexpr std::string_view suppressionMark = "%";
// The dictionary builder takes the spelling from this column; a deletion stands out by its indent.
constexpr std::size_t spellingColumn = 25;
constexpr std::size_t wordColumn = 2;
constexpr std::size_t deletedWordColumn = 10;

bool takeMark(std::string_view& line, std::string_view mark) {
    const bool found = line.starts_with(mark);
    line.remove_prefix(found ? mark.size() : 0);
    return found;
}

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
    change.deletes = takeMark(line, deletionMark);
    change.type = takeMark(line, suppressionMark) ? WordType::suppressed : WordType::added;
    std::vector<Big5Char> characters;
    for (; isWordCharacter(Big5Char::at(line)); line.remove_prefix(2))
        characters.push_back(Big5Char::at(line));
    if (!line.empty() && !line.starts_with(' '))
        return " 詞彙包含半形字元";
    if (characters.empty())
        return " 詞不見了";
    if (characters.size() > maxWordLength)
        return " 詞長超過四";

    const std::vector<std::uint16_t> syllables = knownSyllables(line, codes);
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
    std::string line(change.deletes ? deletionMark : "");
    if (change.type == WordType::suppressed)
        line += suppressionMark;
    line.insert(0, (change.deletes ? deletedWordColumn : wordColumn) - line.size(), ' ');
    line += change.word.text();
    line.resize(spellingColumn, ' ');
    for (int i = 0; i < change.word.length; ++i)
        line += (dialect.spellsWords ? zhuyinText({change.word.codes[i]}) : "") + ' ';
    return std::string(lineEnd) + line;
}

} // namespace kavel::engine
