// Writes PHTAB, the tables of the phonetic engine.
#include "data/dictionary/symbols.h"
#include "data/dictionary/word_choice.h"
#include "data/sources/compiler.h"
#include "data/sources/lexicon.h"
#include "engine/phonetic/tables/phonetic_base.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::data;
using namespace kavel::engine;

namespace {

// The analysis compares 40 words at a time, and the user's own characters come after the table's.
constexpr int maxSinglesOfCode = 24;

// Of one character under one syllable.
struct Use {
    double alone = 0;
    double insideWords = 0;

    double outsideWords() const { return countOutsideWords(alone, insideWords); }
};
using Uses = std::map<Pcode14, std::map<Big5Char, Use>>;
using Homophones = std::map<Pcode14, std::vector<PhoneticCentre::Homophone>>;

Uses countUses(const Lexicon& lexicon) {
    Uses uses;
    for (const Character& character : lexicon.characters) {
        for (const CharReading& reading : character.readings)
            uses[reading.code][character.code].alone = character.count * reading.share;
    }
    for (const Word& word : lexicon.words) {
        for (const WordReading& reading : word.readings) {
            for (std::size_t i = 0; i < word.length(); ++i)
                uses[reading.codes[i]][Big5Char::at(word.text, 2 * i)].insideWords +=
                    word.count * reading.share;
        }
    }
    return uses;
}

// First the character that is to stand where no word does. The others follow by their whole use,
// because a word's later characters must come from the first few dozen.
std::vector<Big5Char> inOrderOfUse(const std::map<Big5Char, Use>& uses) {
    std::vector<Big5Char> characters;
    for (const auto& entry : uses)
        characters.push_back(entry.first);
    std::ranges::stable_sort(characters, std::greater(), [&](Big5Char character) {
        return uses.at(character).alone + uses.at(character).insideWords;
    });
    const auto first = std::ranges::max_element(
        characters, {}, [&](Big5Char character) { return uses.at(character).outsideWords(); });
    std::rotate(characters.begin(), first, first + 1);
    return characters;
}

void addSymbols(Homophones& homophones) {
    for (const auto& lists : {punctuationKeys(), symbolGroups()}) {
        for (const auto& [key, characters] : lists) {
            for (const Big5Char character : characters)
                homophones[Pcode14::fromSymbol(key)].push_back({character});
        }
    }
    // A Zhuyin letter is typed as a syllable of its own.
    for (const std::string_view letters : {zhuyinInitials, zhuyinMedials, zhuyinFinals}) {
        for (const std::string_view letter : splitChars(letters))
            homophones[parseSyllable(letter)].push_back({Big5Char::at(letter), true});
    }
}

PhoneticCentre makeCentre(const Lexicon& lexicon, const Uses& uses) {
    Homophones homophones;
    for (const auto& [syllable, usesOfSyllable] : uses) {
        for (const Big5Char character : inOrderOfUse(usesOfSyllable))
            homophones[syllable].push_back({character, lexicon[character].readings.at(0).code == syllable});
    }
    addSymbols(homophones);
    return PhoneticCentre(homophones);
}

std::vector<TypedWord> typedWords(const Lexicon& lexicon, const Uses& uses, const PhoneticCentre& centre) {
    std::vector<TypedWord> typed;
    for (const auto& [syllable, usesOfSyllable] : uses) {
        for (const auto& [character, use] : usesOfSyllable) {
            typed.push_back({{}, use.outsideWords()});
            typed.back().word.append(centre.Icode14to11(syllable), character);
        }
    }
    int unfit = 0;
    for (const Word& word : lexicon.words) {
        if (word.length() > maxWordLength)
            continue;
        for (const WordReading& reading : word.readings) {
            SpelledWord spelled;
            for (std::size_t i = 0; i < word.length(); ++i)
                spelled.append(centre.Icode14to11(reading.codes[i]), Big5Char::at(word.text, 2 * i));
            if (PhoneticLayout(centre).fits(spelled))
                typed.push_back({spelled, word.count * reading.share});
            else
                ++unfit;
        }
    }
    report("PHTAB: " + std::to_string(centre.codeCount()) + " codes; " + std::to_string(unfit) +
           " words left out for a later character beyond place " + std::to_string(centre.radix()));
    return typed;
}

// Only a character with a record can have a class. The commonest goes last, because the last record
// takes the place of a default that the user has suppressed.
void addSingles(TableSource& source, const Lexicon& lexicon, const Uses& uses, const PhoneticCentre& centre) {
    double countOfAllWords = 0;
    for (const Character& character : lexicon.characters)
        countOfAllWords += character.count;
    for (const Word& word : lexicon.words)
        countOfAllWords += word.count;
    const Readings besideAnything = addBesideAnythingReading(source);
    std::string common;
    for (UnitCode code = 0; code < centre.codeCount(); ++code) {
        MainWord& single = source.words.emplace_back();
        single.word.append(code, centre.characterOf(code));
        const auto ofSyllable = uses.find(centre.Icode11to14(code));
        if (ofSyllable == uses.end())
            continue;
        const auto use = ofSyllable->second.find(single.word.chars[0]);
        if (use != ofSyllable->second.end() && goesBesideAnything(use->second.alone, countOfAllWords)) {
            single.readings = besideAnything;
            common += single.word.chars[0].text();
        }
    }
    report("PHTAB: characters that go beside anything: " + common);

    const Readings learnedAlone = addLearnAloneReading(source);
    for (const auto& [syllable, usesOfSyllable] : uses) {
        const UnitCode code = centre.Icode14to11(syllable);
        const double countOfDefault = usesOfSyllable.at(centre.characterOf(code)).outsideWords();
        for (int place = std::min<int>(std::ssize(usesOfSyllable), maxSinglesOfCode); --place > 0;) {
            const Big5Char character = centre.characterOf(code, place);
            if (!isLearnedAlone(usesOfSyllable.at(character).outsideWords(), countOfDefault))
                continue;
            source.words.push_back({{}, {}, learnedAlone});
            source.words.back().word.append(code, character);
        }
    }
}

TableFiles makeTables(const Lexicon& lexicon) {
    const Uses uses = countUses(lexicon);
    const PhoneticCentre centre = makeCentre(lexicon, uses);
    TableSource source;
    source.words = chooseWords(typedWords(lexicon, uses, centre));
    addSingles(source, lexicon, uses, centre);
    report("PHTAB: " + summaryOf(source.words));
    return PhoneticBase::write(centre, std::move(source));
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, [](const Job& job) {
        for (const auto& [name, contents] : makeTables(Lexicon::load()))
            job.write("PHTAB/" + name, contents);
    });
}
