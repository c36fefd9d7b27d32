// Writes PHTAB/BATCH.TAB, by which the learning wizard guesses how a text is read.
#include "data/sources/compiler.h"
#include "data/sources/lexicon.h"
#include "learn/lexicon.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::data;
using learn::v2pLexicon;

namespace {

// The tables are too small for every word. One that is read as its characters are only keeps its
// neighbours from being misread, so it must be this much commoner to take the place of one that is not.
constexpr double irregularWeight = 200;

// Only ideographs have one: the wizard types all else as plain text, and learns nothing about it.
Pcode14 mainReading(const Character& character) {
    return character.code.isIdeograph() ? character.readings.at(0).code : Pcode14();
}

double worthOf(const Word& word, const Lexicon& lexicon) {
    for (std::size_t i = 0; i < word.length(); ++i) {
        if (word.readings.at(0).codes[i] != mainReading(lexicon[Big5Char::at(word.text, 2 * i)]))
            return word.count * irregularWeight;
    }
    return word.count;
}

void addWordsOfLength(std::size_t length, const Lexicon& lexicon, std::vector<v2pLexicon::Word>& entries) {
    std::vector<std::pair<double, const Word*>> ranked;
    for (const Word& word : lexicon.words) {
        if (word.length() == length)
            ranked.emplace_back(-worthOf(word, lexicon), &word);
    }
    std::ranges::sort(ranked);

    const std::size_t taken = std::min(ranked.size(), v2pLexicon::mostWordsOf(length));
    for (const auto& [rank, word] : std::span(ranked).first(taken)) {
        entries.push_back({word->text, {}});
        std::ranges::copy(word->readings.at(0).codes, entries.back().readings.begin());
    }
    report("BATCH.TAB: " + std::to_string(taken) + " of " + std::to_string(ranked.size()) + " words of " +
           std::to_string(length) + " characters");
}

v2pLexicon makeTable(const Lexicon& lexicon) {
    std::vector<Pcode14> characters(lexicon.characters.size());
    std::ranges::transform(lexicon.characters, characters.begin(), mainReading);
    std::vector<v2pLexicon::Word> words;
    for (std::size_t length = v2pLexicon::shortestWord; length <= v2pLexicon::longestWord; ++length)
        addWordsOfLength(length, lexicon, words);
    return {std::move(characters), std::move(words)};
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, [](const Job& job) {
        job.write("PHTAB/BATCH.TAB", makeTable(Lexicon::load()).serialize());
    });
}
