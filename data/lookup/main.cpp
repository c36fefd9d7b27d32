// Writes the idiom file and the stroke table.
#include "data/sources/compiler.h"
#include "data/sources/lexicon.h"
#include "support/formats/idiom_file.h"
#include "support/formats/stroke_table.h"

#include <algorithm>
#include <map>
#include <unordered_map>

using namespace kavel;
using namespace kavel::data;

namespace {

constexpr std::size_t idiomLength = 4;
constexpr std::size_t maxIdiomsOfCharacter = 40; // the window lists them by code, not by use

using Counts = std::unordered_map<std::string_view, double>;

// The word list does not say which of its words are idioms. Most of the others are everyday words put
// together, and an everyday word is used far more often than the whole.
bool looksLikeIdiom(const Word& word, const Counts& counts) {
    constexpr double maxUsesOfPart = 3;
    constexpr std::string_view particles = "的了是嗎呢吧啊呀啦們這那個您你他她它麼很都些";
    for (const std::string_view character : splitChars(word.text))
        if (std::ranges::count(splitChars(particles), character) != 0)
            return false;
    const auto isEveryday = [&](std::size_t start, std::size_t length) {
        const auto part = counts.find(std::string_view(word.text).substr(2 * start, 2 * length));
        return part != counts.end() && part->second > maxUsesOfPart * word.count;
    };
    const auto isWord = [&](std::size_t start) {
        return counts.contains(std::string_view(word.text).substr(2 * start, 2 * (idiomLength - 1)));
    };
    return !(isEveryday(0, 2) && isEveryday(2, 2)) && !isWord(0) && !isWord(1);
}

IdiomFile idiomFile(const Lexicon& lexicon) {
    Counts counts;
    for (const Word& word : lexicon.words)
        counts.emplace(word.text, word.count);
    IdiomFile file;
    std::map<Big5Char, std::size_t> taken;
    for (const Word& word : lexicon.words)
        if (word.length() == idiomLength && looksLikeIdiom(word, counts) &&
            taken[Big5Char::at(word.text)]++ < maxIdiomsOfCharacter)
            file.phrases.push_back(word.text);
    std::ranges::sort(file.phrases);
    report(std::string(IdiomFile::fileName) + ": " + std::to_string(file.phrases.size()) + " phrases");
    return file;
}

StrokeTable strokeTable(const Lexicon& lexicon) {
    std::vector<Character> characters = lexicon.characters;
    std::ranges::stable_sort(characters, std::greater(), &Character::usage);
    StrokeTable table;
    std::string leftOut;
    for (const Character& character : characters) {
        if (character.strokes == 0) {
            leftOut += character.code.isIdeograph() ? character.code.text() : "";
            continue;
        }
        for (const CharReading& reading : character.readings)
            table.records.push_back(
                {reading.code, character.code, static_cast<std::uint8_t>(character.strokes)});
    }
    report(std::string(StrokeTable::fileName) + ": " + std::to_string(table.records.size()) + " records" +
           (leftOut.empty() ? "" : "; no strokes for " + leftOut));
    return table;
}

void compile(const Job& job) {
    const Lexicon lexicon = Lexicon::load();
    job.write(IdiomFile::fileName, idiomFile(lexicon).serialize());
    job.write(StrokeTable::fileName, strokeTable(lexicon).serialize());
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, compile);
}
