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

    MainVocabulary() = default;
    // Words that begin alike keep their order. Throws std::length_error for what the file cannot hold.
    MainVocabulary(const WordLayout& layout, std::span<const MainWord> words, Bytes ruleArea);

    static std::optional<Head> loadHead(ByteView bytes);
    static std::optional<MainVocabulary> parse(ByteView bytes, const WordLayout& layout);
    Bytes serialize(const WordLayout& layout, Stamp codeStamp, Stamp ruleStamp) const;

    std::span<const MainWord> wordsUnder(int key, int length) const;
    ByteView ruleArea() const { return ruleArea_; }

private:
    struct Section {
        std::vector<MainWord> words;
        std::vector<std::uint16_t> starts; // by key, and one more for the end
    };

    bool readSection(int length, ByteView records, ByteView index, const WordLayout& layout);

    std::array<Section, maxWordLength> sections_;
    Bytes ruleArea_;
};

} // namespace kavel::engine
