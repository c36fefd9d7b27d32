// What a grammar rule asks of a neighbouring word, and the packed form of the question. The rules of
// the engines and of the speech analyser are built of the same pattern sets.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavel {

// One test on a word or a phrase.
struct patternUnit {
    enum class Form : std::uint8_t {
        characters, // the word is `characters`
        semantic,   // it has a reading under `semantic` and meets `lengthCondition`
        boundary,   // the sentence starts or ends here
        variable,   // any word of as many units as `letters`; equal letters stand for equal characters
        phrase,     // a phrase under `phraseNode`
    };
    enum class Length : std::uint8_t { any, single, several };

    // The weight of a match of characters, and the highest weight of a variable.
    static constexpr int fullWeight = 10;

    Form form = Form::boundary;
    int weight = 0;            // 0 to 7; for a variable 0 to 6, or fullWeight
    std::uint8_t semantic = 0; // for a variable or a phrase, 0 asks for no class
    Length lengthCondition = Length::any;
    std::uint8_t phraseNode = 0;
    std::vector<Big5Char> characters{}; // 1 to 5
    std::string letters{};              // 1 to 6

    static patternUnit ofCharacters(std::string_view big5);
    static patternUnit ofSemantic(std::uint8_t semantic, int weight, Length length = Length::any);
    static patternUnit ofBoundary();
    static patternUnit ofVariable(std::string_view letters, int weight, std::uint8_t semantic = 0);
    static patternUnit ofPhrase(std::uint8_t phraseNode, int weight, std::uint8_t semantic = 0);

    // A unit that is cut short fails the reader.
    static patternUnit read(ByteReader& in);
    void write(ByteWriter& out) const;

    bool admitsLength(int length) const {
        return lengthCondition == Length::any ||
               (lengthCondition == Length::single ? length == 1 : length > 1);
    }
    bool operator==(const patternUnit&) const = default;
};

// The tests for one neighbour. It is found when one of `alternatives` or `exclusions` holds, and an
// exclusion turns the whole rule into a veto.
struct patternSet {
    std::vector<patternUnit> alternatives{}; // at most 511; without any, the set only hands on its gap
    std::vector<patternUnit> exclusions{};   // at most 255
    bool optional = false;                   // the rule goes on when the neighbour is not found
    bool detached = false;                   // the neighbour may not touch the word before it in the rule
    int gap = 0;                             // 0 to 15: how far away it may be, see windowOfGap()

    // Either form is read; the short one is written whenever the set fits it.
    static patternSet read(ByteReader& in);
    void write(ByteWriter& out) const;

    bool operator==(const patternSet&) const = default;
};

// Units, sets or larger parts of a rule that follow each other. Stops early when the reader fails.
template <typename Part>
std::vector<Part> readSeveral(ByteReader& in, std::size_t count) {
    std::vector<Part> parts;
    while (parts.size() < count && in.ok())
        parts.push_back(Part::read(in));
    return parts;
}

// The units that a gap count lets lie between two words: 0, 2, 3, 5, 6, 8...
constexpr int windowOfGap(int gap) {
    return (3 * gap + 1) / 2;
}

} // namespace kavel
