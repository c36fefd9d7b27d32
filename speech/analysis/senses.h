// The senses of a word and their context rules, as the rule area of S2P.TAB holds them.
#pragma once

#include "speech/analysis/word_table.h"
#include "support/analysis/pattern.h"
#include "support/io/bit_field.h"

namespace kavel::speech {

// The first byte of a rule list that holds one sub-rule in its compact form: its score, and its shape
// from a short list, of which 1 is one condition on the left.
namespace compactList {
inline constexpr BitField mark{0, 1};
inline constexpr BitField score{3, 2};
inline constexpr BitField shape{5, 3};
inline constexpr unsigned oneOnTheLeft = 1;
} // namespace compactList

// It holds when each of its conditions finds a word, the nearest to the judged one first.
struct SubRule {
    int baseScore = 0;
    bool needsEnvironment = false;
    std::vector<patternSet> left{};
    std::vector<patternSet> right{};
};

// Replaces one prosody word of one of the word's syllables.
struct ProsodyEntry {
    std::uint16_t value;
    std::size_t syllable;
    std::size_t word;
};

struct senseRecord {
    std::uint8_t semanticClass = 0;
    std::vector<ProsodyEntry> prosody{};

    bool hasRules = false;
    bool isRequired = false;      // the sense drops out unless its rules give it a score
    bool runsEarly = false;       // for a single character: before the longer words are settled
    std::vector<SubRule> rules{}; // with the shared lists put in

    std::uint8_t score = 0;
    bool active = true;
    bool matched = false; // a rule found what it wanted on the left
};

// The senses of a row of that length, as far as they lie whole in the rule area.
std::vector<senseRecord> readSenses(const WordTable& table, const WordRow& row, int length);

} // namespace kavel::speech
