// KAVEL.TAB: the words of the main dictionary, filed by length and first code.
#pragma once

#include "engine/core/tables/word.h"
#include "support/formats/stamp.h"

namespace kavel::engine {

struct MainWord {
    SpelledWord word;
    Weights weights;
    Readings readings;
};

// The part of the file in which the engines differ: a word's record, and what it is filed under.
class WordLayout {
public:
    // A record opens with 32 bits, of which the readings take the low 23 and leave the layout the rest.
    using Tag = std::uint16_t;

    virtual ~WordLayout() = default;

    virtual std::size_t recordSize(int length) const = 0;
    virtual int keyCount() const = 0;
    // Outside 0 to keyCount() - 1 for a code that no word can begin with.
    virtual int keyOf(UnitCode first) const = 0;

    // Fills in the word and its weights from what follows the opening bits. False for a bad record.
    virtual bool read(ByteReader& in, Tag tag, int key, int length, MainWord& entry) const = 0;

    // False for a word that a record cannot hold.
    virtual bool fits(const SpelledWord& word) const = 0;
    virtual Tag tagOf(const SpelledWord& word) const = 0;
    virtual void write(ByteWriter& out, const MainWord& entry) const = 0;
};

class MainVocabulary {
public:
    static constexpr const char* fileName = "KAVEL.TAB";
    static constexpr std::size_t maxWordsOfOneLength = 65535;

    struct Head {
        static constexpr std::size_t size = 20;

        Stamp codeStamp = 0;
        Stamp ruleStamp = 0;
        std::array<std::uint16_t, maxWordLength> counts{};
        std::uint32_t ruleAreaSize = 0;

        std::uint64_t bodySize(const WordLayout& layout) const;
    };

    static std::optional<Head> loadHead(ByteView bytes);
    // Reads every record once, to check it.
    static std::optional<MainVocabulary> parse(Bytes file, const WordLayout& layout);
    // Words that begin alike keep their order. Throws std::length_error for what the file cannot hold.
    static Bytes serialize(std::span<const MainWord> words, ByteView ruleArea, const WordLayout& layout,
                           Stamp codeStamp, Stamp ruleStamp);

    // Appends the words that the run of units can stand for with `first` as its first code, until
    // `out` has reached `limit`.
    void gather(UnitCode first, std::span<const Alternatives> units, const WordLayout& layout,
                std::size_t limit, Candidates& out) const;
    ByteView ruleArea() const { return ByteView(file_).subspan(ruleAreaStart_, ruleAreaSize_); }

private:
    // The records of one length. They stay packed, because unpacking them all would triple their
    // size and the time to load; the second code alone rules out nearly all of them in a search.
    struct Section {
        std::size_t start = 0;
        std::vector<std::uint16_t> firstRecords; // by key, and one more for the end
        std::vector<UnitCode> secondCodes;       // by record
    };

    std::optional<MainWord> wordAt(int length, int key, std::size_t record, const WordLayout& layout) const;
    bool indexSection(int length, std::size_t recordCount, ByteView index, const WordLayout& layout);

    Bytes file_;
    std::array<Section, maxWordLength> sections_;
    std::size_t ruleAreaStart_ = 0;
    std::size_t ruleAreaSize_ = 0;
};

} // namespace kavel::engine
