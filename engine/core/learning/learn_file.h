// NAME.LRN: the words that the user has voted for or against by correcting conversions.
#pragma once

#include "engine/core/tables/word.h"
#include "support/io/bytes.h"

namespace kavel::engine {

struct learnRecord {
    SpelledWord word{};
    std::int8_t vote = 0;
    bool weak = false; // a doubtful word: its first vote only puts it on the list
    bool dead = false; // it waits for the next compaction

    bool operator==(const learnRecord&) const = default;
};

// The codes of its words are in their stored form.
struct LearnFile {
    static constexpr const char* extension = ".LRN";
    static constexpr std::size_t maxRecords = 500;

    std::vector<learnRecord> records;

    // Takes the first `maxRecords` that are whole, and passes over those that are no word.
    static std::optional<LearnFile> parse(ByteView bytes);
    Bytes serialize() const;
};

} // namespace kavel::engine
