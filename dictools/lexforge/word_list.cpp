// The order and the files of the user's words.
#include "dictools/lexforge/word_list.h"

#include "support/formats/dic_line.h"
#include "support/io/file.h"
#include "support/text/zhuyin.h"

#include <unordered_map>
#include <unordered_set>

namespace kavel::dictools {
namespace {

constexpr std::size_t wordColumnWidth = 10;

// The lines of `text` that `others` lacks.
std::string linesNotIn(std::string_view text, std::string_view others) {
    const std::vector<std::string_view> otherLines = splitLines(others);
    const std::unordered_set<std::string_view> known(otherLines.begin(), otherLines.end());
    std::string rest;
    for (const std::string_view line : splitLines(text)) {
        if (!line.empty() && !known.contains(line))
            rest.append(line).append("\r\n");
    }
    return rest;
}

} // namespace

bool WordList::open(std::vector<Record> words) {
    removeFile(delPath());
    return assign(std::move(words));
}

std::string WordList::dicPath() const {
    return baseName_ + dicFileExtension;
}

std::string WordList::crowdedSpelling() const {
    std::unordered_map<std::string, int> wordsOfSound;
    for (const Record& word : records()) {
        std::string sound; // the blanks between syllables do not count
        for (const Pcode14 syllable : parseSyllables(word.key))
            sound += zhuyinText(syllable) + ' ';
        if (!sound.empty() && ++wordsOfSound[sound] > maxWordsOfSpelling)
            return word.key;
    }
    return {};
}

std::string WordList::getText(std::size_t position) const {
    const Record& word = records()[position];
    return padded(word.key, keys_ == WordKeys::zhuyin ? maxSpellingSize : 0) +
           padded(word.text, wordColumnWidth);
}

bool WordList::precedes(const Record& a, const Record& b) const {
    return a < b;
}

bool WordList::noteDeletions(std::span<const Record> words) {
    return appendToFile(delPath(), asBytes(dicLines(words, Change::remove)));
}

bool WordList::write() {
    // Lines that no engine has taken yet stay in front: those of our last save, or of the control centre.
    const std::optional<Bytes> waiting = readIfThere(dicPath());
    const std::optional<Bytes> deletions = readIfThere(delPath());
    if (!waiting || !deletions)
        return false;
    const std::string lines = std::string(asText(*deletions)) + dicLines(records(), Change::add);
    if (!replaceFile(dicPath(), asBytes(linesNotIn(asText(*waiting), lines) + lines), Backup::tilde))
        return false;
    removeFile(delPath());
    return true;
}

} // namespace kavel::dictools
