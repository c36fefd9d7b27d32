// Words as the dictionaries, the user's base and the analysis hand them to each other.
#pragma once

#include "engine/include/records.h"
#include "support/text/big5.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavel::engine {

// What a unit of the line may stand for: a syllable's `icode11` in the phonetic engine, a Big5
// character in memory order in the shape-code engine.
using UnitCode = std::uint16_t;
// The codes of one unit, its default first.
using Alternatives = std::span<const UnitCode>;

// What the code tables answer for a code that they lack.
inline constexpr std::uint16_t noCode = noIcode;

inline constexpr int maxWordLength = maxVocLength;
// A word of one character is a character.
inline constexpr int shortestWordLength = 2;
using WordCodes = std::array<UnitCode, maxWordLength>;
using WordChars = std::array<Big5Char, maxWordLength>;

// A word with the code of each character. The places beyond its length hold 0.
struct SpelledWord {
    std::uint8_t length = 0;
    WordCodes codes{};
    WordChars chars{};

    void append(UnitCode code, Big5Char character) {
        codes[length] = code;
        chars[length++] = character;
    }
    std::string text() const {
        std::string result;
        for (int i = 0; i < length; ++i)
            result += chars[i].text();
        return result;
    }
    bool operator==(const SpelledWord&) const = default;
};

// `baseWeight` is what a word has against an overlapping word on its left, `lengthWeight` against
// one on its right.
struct Weights {
    std::uint8_t baseWeight = 0;
    std::uint8_t lengthWeight = 0;
};

// A word's semantic readings: `count` packed `candidateInfo` records in the rule area.
struct Readings {
    std::uint32_t offset = 0; // inside the area, unless there are none
    std::uint8_t count = 0;   // at most 7
};

enum class WordClass : std::uint8_t { main, user, suppressed, learned };

// One word that a run of units can stand for.
struct vocaIndexInfo {
    SpelledWord word;
    std::array<std::uint8_t, maxWordLength> alternatives{}; // which of its unit's codes each code is
    Weights weights;
    WordClass wordClass = WordClass::main;
    Readings readings;

    // The word as a candidate, when it is as long as the run and each unit offers its code.
    static std::optional<vocaIndexInfo> match(const SpelledWord& word, std::span<const Alternatives> units);
};

using Candidates = std::vector<vocaIndexInfo>;

// What one source gives for one lookup, at most.
inline constexpr std::size_t maxCharCandidates = 64;
inline constexpr std::size_t maxWordCandidates = 70;

} // namespace kavel::engine
