// Writes B5TAB, the tables of the shape-code engine.
#include "data/dictionary/symbols.h"
#include "data/dictionary/word_choice.h"
#include "data/sources/compiler.h"
#include "data/sources/lexicon.h"
#include "engine/shape/tables/shape_base.h"

#include <algorithm>
#include <cmath>

using namespace kavel;
using namespace kavel::data;
using namespace kavel::engine;

namespace {

double countOf(const Character& character) {
    return countOutsideWords(character.count, character.usage - character.count);
}

// The square root spends most of the byte on the characters that people do tell apart by it.
std::uint8_t frequencyByte(std::size_t rank, std::size_t ranks) {
    return static_cast<std::uint8_t>(UINT8_MAX *
                                     std::sqrt(static_cast<double>(rank) / static_cast<double>(ranks)));
}

CangjieCentre makeCentre(const Lexicon& lexicon) {
    std::vector<const Character*> ideographs;
    for (const Character& character : lexicon.characters) {
        if (character.code.isIdeograph())
            ideographs.push_back(&character);
    }
    std::ranges::stable_sort(ideographs, std::greater(),
                             [](const Character* each) { return countOf(*each); });

    std::vector<CangjieCentre::Filing> filings;
    for (const Character* each : ideographs)
        filings.push_back(
            {each->code, str2cj25(each->cangjie), frequencyByte(filings.size(), ideographs.size())});
    for (const auto& [key, characters] : punctuationKeys()) {
        for (const Big5Char character : characters)
            filings.push_back({character, symbolKeyCode(key), UINT8_MAX});
    }
    // The engine knows a symbol by its code, so each needs one: XX and the letter of its group.
    for (const auto& [group, characters] : symbolGroups()) {
        for (const Big5Char character : characters)
            filings.push_back({character, str2cj25(std::string{'X', 'X', group}), UINT8_MAX});
    }
    return CangjieCentre(filings);
}

std::vector<TypedWord> typedWords(const Lexicon& lexicon, const CangjieCentre& centre) {
    std::vector<TypedWord> typed;
    const auto add = [&](std::string_view text, double count) {
        typed.push_back({{}, count});
        for (std::size_t at = 0; at < text.size(); at += 2) {
            const Big5Char character = Big5Char::at(text, at);
            typed.back().word.append(static_cast<UnitCode>(centre.getBlockPhon(character)), character);
        }
    };
    for (const Character& character : lexicon.characters) {
        if (character.code.isIdeograph())
            add(character.code.text(), countOf(character));
    }
    for (const Word& word : lexicon.words) {
        if (word.length() <= maxWordLength)
            add(word.text, word.count);
    }
    return typed;
}

TableFiles makeTables(const Lexicon& lexicon) {
    const CangjieCentre centre = makeCentre(lexicon);
    TableSource source;
    source.words = chooseWords(typedWords(lexicon, centre));
    const Readings learnedAlone = addLearnAloneReading(source);
    // Every ideograph is a word, so that each alternative of a unit is offered for correction.
    for (const Character& character : lexicon.characters) {
        if (!character.code.isIdeograph())
            continue;
        MainWord& single = source.words.emplace_back();
        single.word.append(0, character.code);
        const Big5Char itsDefault = centre.getBlockBig5(centre.getBlockPhon(character.code), 0, 1)[0];
        if (itsDefault == character.code)
            single.weights.baseWeight = 1;
        else if (isLearnedAlone(countOf(character), countOf(lexicon[itsDefault])))
            single.readings = learnedAlone;
    }
    // The line knows characters, not the codes that they were typed with.
    for (MainWord& entry : source.words)
        std::ranges::transform(entry.word.chars, entry.word.codes.begin(), &Big5Char::memoryOrder);
    report("B5TAB: " + summaryOf(source.words));
    return ShapeBase::write(centre, std::move(source));
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, [](const Job& job) {
        for (const auto& [name, contents] : makeTables(Lexicon::load()))
            job.write("B5TAB/" + name, contents);
    });
}
