// The words that the user has added or suppressed, in the order of their index.
#pragma once

#include "engine/core/tables/word.h"
#include "engine/include/status.h"

namespace kavel::engine {

enum class UserStatus : short {
    done = status::ok,
    alreadyThere = status::wordNotAdded, // or its entry holds all the words it can
    noEntry = status::noSuchKey,
    notInEntry = status::noSuchWord,
    notSaved = status::userFileFailed, // the change holds for this run, but no file has it
};

enum class WordType : std::uint8_t { added = userVocKind, suppressed = suppressedVocKind };

struct WordChange {
    SpelledWord word; // with stored codes
    WordType type = WordType::added;
    bool deletes = false;
};

// The codes of every word here are in their stored form, so a word stays when the tables lose its reading.
class UserWords {
public:
    static constexpr std::size_t maxWordsOfEntry = 16;

    // The words of one type that share their codes. No code is 0, so a key sorts before the longer
    // ones that begin with it.
    struct Entry {
        WordType type;
        WordCodes codes;
        std::uint8_t length;
        std::vector<WordChars> words;

        SpelledWord word(std::size_t number) const { return {length, codes, words[number]}; }
        // An added word of three characters or more can be typed by its first keys too.
        bool hasShorthand() const { return type == WordType::added && length >= 3; }
    };

    UserStatus add(const SpelledWord& word, WordType type);
    UserStatus remove(const SpelledWord& word, WordType type);
    // Makes the changes one after the other, as add and remove would, in time that grows with
    // n log n. Answers how many of them changed anything.
    std::size_t apply(std::span<const WordChange> changes);
    bool contains(const SpelledWord& word, WordType type) const;

    std::span<const Entry> entries() const { return entries_; }
    std::span<const Entry> entriesBeginningWith(std::uint16_t code, WordType type) const;

private:
    std::size_t build(std::span<const WordChange> changes);
    static UserStatus addTo(Entry& entry, const WordChars& chars);
    static UserStatus removeFrom(Entry& entry, const WordChars& chars);

    std::size_t placeOf(WordType type, const WordCodes& codes) const;
    bool isAt(std::size_t place, WordType type, const WordCodes& codes) const;

    std::vector<Entry> entries_;
};

} // namespace kavel::engine
