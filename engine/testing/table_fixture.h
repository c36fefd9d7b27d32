// Small tables for tests, made by the writers that make the real ones.
#pragma once

#include "engine/phonetic/tables/phonetic_base.h"
#include "engine/shape/tables/shape_base.h"

#include <memory>

namespace kavel::test {

// One description gives the tables of either engine:
//
//     TableFixture fixture;
//     fixture.homophones("ㄕˋ", "是事市").word("城市", "ㄔㄥˊ ㄕˋ");
//     const auto tables = fixture.phonetic();
//
// The punctuation keys , . ? ! ; : and [ are always there, for ，。？！；：and 「.
class TableFixture {
public:
    static constexpr engine::Weights middling{10, 10};

    engine::gnRuleManager grammar;

    // Files characters under a syllable, after those it has. The first of each syllable is a word of
    // the phonetic dictionary.
    TableFixture& homophones(std::string_view syllable, std::string_view characters);
    // Files characters under a Cangjie code. A word's characters need none.
    TableFixture& cangjie(std::string_view keys, std::string_view characters);
    // A word of one to four characters, which join the homophones of their syllables. Without a
    // spelling it is in the shape tables alone.
    TableFixture& word(std::string_view text, std::string_view spelling = "",
                       engine::Weights weights = middling);
    // Gives the last word one more semantic reading: a packed `candidateInfo` with its clusters.
    TableFixture& reading(ByteView candidateInfo);

    engine::TableFiles phoneticFiles() const;
    engine::TableFiles shapeFiles() const;
    std::unique_ptr<engine::PhoneticBase> phonetic() const;
    std::unique_ptr<engine::ShapeBase> shape() const;

private:
    struct Word {
        std::string text;
        std::vector<Pcode14> syllables;
        engine::Weights weights;
        engine::Readings readings;
    };

    void file(Pcode14 syllable, Big5Char character);

    std::map<Pcode14, std::vector<engine::PhoneticCentre::Homophone>> homophones_;
    std::vector<engine::CangjieCentre::Filing> filings_;
    std::vector<Word> words_;
    Bytes ruleArea_;
};

// The codes of a text of syllables with blanks between them; "#," is the comma.
std::vector<engine::UnitCode> codesOf(const engine::PhoneticBase& tables, std::string_view spelling);

engine::SpelledWord spelled(const engine::PhoneticBase& tables, std::string_view text,
                            std::string_view spelling);
// A word of the shape-code engine.
engine::SpelledWord spelled(std::string_view text);

// The characters as one text, and the words with a blank after each.
std::string textOf(std::span<const Big5Char> characters);
std::string textOf(const engine::Candidates& candidates);

} // namespace kavel::test
