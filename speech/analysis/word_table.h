// S2P.TAB: the words of one to four characters, with their readings, senses and context rules.
#pragma once

#include "speech/analysis/reading_table.h"

#include <array>

namespace kavel::speech {

inline constexpr int maxWordLength = 4;

// Characters by their index in B2P.TAB; the places beyond a word's length are 0.
using Spelling = std::array<std::uint16_t, maxWordLength>;

struct WordRow {
    Spelling characters{};
    std::array<std::uint8_t, maxWordLength> readings{};
    std::uint8_t leftWeight = 0; // a single character has no weights in the file
    std::uint8_t rightWeight = 0;
    std::uint8_t senseCount = 0;
    std::uint32_t senseOffset = 0; // in the rule area
};

// The lists of rule items that senses share. Each has two halves, in entries 2k and 2k + 1.
struct RuleIndex {
    struct Entry {
        std::int16_t offset; // in the text; negative for an empty half
        std::uint8_t itemCount;
    };
    Bytes text;
    std::vector<Entry> entries;
};

struct WordTable {
    static constexpr const char* fileName = "S2P.TAB";
    static constexpr std::size_t maxRows = 0xFFFF; // of one length
    static constexpr int maxWeight = 15;

    // Those of the three files that it was built for.
    struct Stamps {
        Stamp classes = 0;
        Stamp readings = 0;
        Stamp environments = 0;
    };

    Stamps stamps;
    RuleIndex ruleIndex;
    std::array<std::vector<WordRow>, maxWordLength> rows; // by length less one
    Bytes ruleArea;

    // The stamps and the size that the file's header claims, which can be had of a damaged file too.
    struct Outline {
        Stamps stamps;
        std::uint64_t size;
    };
    static Outline outline(ByteView bytes, const multiPcodeBase& readings);

    static std::optional<WordTable> parse(ByteView bytes, const multiPcodeBase& readings);
    // These two need the rows sorted.
    Bytes serialize(const multiPcodeBase& readings) const;
    std::span<const WordRow> find(const Spelling& characters, int length) const;

    void sortRows();
};

} // namespace kavel::speech
