// Finding the words of a text.
#include "speech/analysis/lattice.h"

#include "speech/analysis/character_set.h"

#include <algorithm>

namespace kavel::speech {
namespace {

// A character's later readings weigh one less each. The user's words outweigh any of the tables.
constexpr std::uint8_t firstReadingWeight = 8;
constexpr std::uint8_t userCharacterWeight = 9;
constexpr std::uint8_t userWordLeftWeight = 20;
constexpr std::uint8_t userWordRightWeight = 19;

void addWordCandidate(wordEntry word, Lattice& lattice) {
    if (word.senses.empty())
        word.senses.push_back({lattice.tables.classOf(SpecialClass::plain)});
    std::vector<wordEntry*>& chain = lattice.tokens[word.start].words;
    chain.insert(chain.begin(), &lattice.words.emplace_back(std::move(word)));
}

// A character's reading that the user excludes is no word of it, even where the tables have it; true
// when that leaves the character no word that holds without its rules.
bool addTableWords(int start, const Spelling& spelling, int length, const customBase4s2p& userWords,
                   Lattice& lattice) {
    const dataBase4s2p& tables = lattice.tables;
    bool isExcluded = false, holdsAlways = false;
    for (const WordRow& row : tables.words.find(spelling, length)) {
        wordEntry word{start,          length,          {},
                       row.leftWeight, row.rightWeight, readSenses(tables.words, row, length)};
        for (int i = 0; i < length; ++i)
            word.codes[i] = tables.readings.reading({row.characters[i], row.readings[i]});
        if (length == 1) {
            if (userWords.excludes(lattice.tokens[start].character.text(), word.codes[0])) {
                isExcluded = true;
                continue;
            }
            holdsAlways = holdsAlways || word.senses.empty() ||
                          !std::ranges::all_of(word.senses, &senseRecord::isRequired);
            word.rightWeight = firstReadingWeight - std::min(row.readings[0], firstReadingWeight);
        }
        addWordCandidate(std::move(word), lattice);
    }
    return isExcluded && !holdsAlways;
}

void addUserWord(int start, std::span<const Pcode14> codes, Lattice& lattice) {
    if (codes.empty())
        return;
    wordEntry word{start, static_cast<int>(codes.size()), {}, 0, userCharacterWeight};
    std::ranges::copy(codes, word.codes.begin());
    if (word.length > 1) {
        word.leftWeight = userWordLeftWeight;
        word.rightWeight = userWordRightWeight;
    }
    addWordCandidate(std::move(word), lattice);
}

// For a character that is no word of the tables or of the user.
void addPlainCharacter(int start, const customBase4s2p& userWords, Lattice& lattice) {
    const Big5Char character = lattice.tokens[start].character;
    std::uint8_t number = 0;
    Pcode14 code;
    do {
        code = lattice.tables.readings.readingOf(character, number++);
    } while (code.isSyllable() && userWords.excludes(character.text(), code));
    addWordCandidate({start, 1, {code}, 0, firstReadingWeight}, lattice);
}

void lookupWordsAt(int start, const customBase4s2p& userWords, Lattice& lattice) {
    std::string text;
    Spelling spelling{};
    bool isInTables = true;
    for (int length = 1; length <= maxWordLength; ++length) {
        const s2pToken& last = lattice.tokens[start + length - 1];
        if (!last.isCharacter() || (length > 1 && last.closesClause()))
            return;
        text += last.character.text();
        const std::optional<std::uint16_t> index = lattice.tables.readings.indexOf(last.character);
        spelling[length - 1] = index.value_or(0);
        isInTables = isInTables && index;

        const bool lacksPlainWord = isInTables && addTableWords(start, spelling, length, userWords, lattice);
        addUserWord(start, userWords.find(text), lattice);
        if (lattice.tokens[start].words.empty() || lacksPlainWord)
            addPlainCharacter(start, userWords, lattice);
        if (last.closesClause())
            return;
    }
}

} // namespace

bool wordEntry::hasActiveSense() const {
    return std::ranges::any_of(senses, &senseRecord::active);
}

bool s2pToken::closesClause() const {
    return kind == Kind::end || isAmong(character, "，。；：？！");
}

void lookupWords(const customBase4s2p& userWords, Lattice& lattice) {
    for (int start = 0; start < std::ssize(lattice.tokens); ++start)
        lookupWordsAt(start, userWords, lattice);
}

} // namespace kavel::speech
