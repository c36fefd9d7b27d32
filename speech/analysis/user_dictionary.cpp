// Reading USER.DIC.
#include "speech/analysis/user_dictionary.h"

#include "speech/analysis/word_table.h"
#include "support/io/file.h"
#include "support/io/path.h"

#include <algorithm>

namespace kavel::speech {
namespace {

// An entry takes two units, and two more for each character.
constexpr std::size_t capacity = 6000;

// Readings may be parted by blanks of either width, by tabs, or by the mark of the first tone.
std::string withPlainBlanks(std::string_view readings) {
    std::string plain;
    for (const std::string_view character : splitChars(readings)) {
        const bool parts = character == "\t" || character == "　" || character == "ˉ";
        plain += parts ? std::string_view(" ") : character;
    }
    return plain;
}

struct Line {
    bool removes;
    bool excludes;
    std::string word;
    std::vector<Pcode14> codes;
};

std::optional<Line> parseLine(std::string_view text) {
    text = trimBlanks(text);
    const auto takeSign = [&](char sign) {
        const bool isThere = text.starts_with(sign);
        text.remove_prefix(isThere);
        return isThere;
    };
    Line line{takeSign('-'), takeSign('%'), {}, {}};
    for (; charLength(text) == 2; text.remove_prefix(2))
        line.word += text.substr(0, 2);
    const std::size_t length = line.word.size() / 2;
    if (length == 0 || length > maxWordLength || trimBlanks(text).size() == text.size())
        return std::nullopt;
    line.codes = parseSyllables(trimBlanks(withPlainBlanks(text)));
    // A tone mark on its own spells no syllable.
    const bool spellsWord =
        line.codes.size() == length && std::ranges::all_of(line.codes, &Pcode14::isSyllable);
    return spellsWord ? std::optional(std::move(line)) : std::nullopt;
}

// Without leaving behind a file that was not there.
bool opensForWriting(const std::string& path) {
    const bool existed = fileExists(path);
    if (!appendToFile(path, {}))
        return false;
    if (!existed)
        removeFile(path);
    return true;
}

} // namespace

UserDicFile customBase4s2p::loadUserDic(std::string_view name) {
    using enum UserDicFile::Flag;
    UserDicFile file{0, extensionOf(name).empty() ? withExtension(name, ".DIC") : std::string(name), {}};
    std::optional<Bytes> contents = readFile(file.name);
    if (!contents) {
        if (opensForWriting(file.name))
            return {writable, file.name, {}};
        file.name = standInName;
        contents = readFile(file.name);
        if (!contents)
            return opensForWriting(file.name) ? UserDicFile{standIn | writable, file.name, {}}
                                              : UserDicFile{};
        file.flags = standIn;
    }
    file.flags |= read;
    file.text = asText(*contents);
    return file;
}

customBase4s2p customBase4s2p::parse(std::string_view text) {
    customBase4s2p dictionary;
    std::size_t used = 0;
    for (const std::string_view lineText : splitLines(text)) {
        const std::optional<Line> line = parseLine(lineText);
        if (!line)
            continue;
        Entries& entries = line->excludes ? dictionary.exclusions_ : dictionary.words_;
        const auto present = entries.find(line->word);
        const std::size_t size = 2 + 2 * line->codes.size();
        if (line->removes) {
            if (present != entries.end() && present->second == line->codes) {
                entries.erase(present);
                used -= size;
            }
        } else if (present == entries.end()) {
            used += size;
            if (used > capacity)
                break;
            entries.emplace(line->word, line->codes);
        }
    }
    return dictionary;
}

bool customBase4s2p::excludes(std::string_view character, Pcode14 reading) const {
    const std::span<const Pcode14> codes = codesIn(exclusions_, character);
    return !codes.empty() && codes[0] == reading.withTone(reading.tone());
}

std::span<const Pcode14> customBase4s2p::codesIn(const Entries& entries, std::string_view word) {
    const auto entry = entries.find(word);
    return entry == entries.end() ? std::span<const Pcode14>() : entry->second;
}

} // namespace kavel::speech
