// PHTAB\BATCH.TAB: how characters and words are read, for guessing the readings of a text.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <array>
#include <optional>

namespace kavel::learn {

class v2pLexicon {
public:
    static constexpr const char* fileName = "PHTAB\\BATCH.TAB";
    static constexpr std::size_t shortestWord = 2;
    static constexpr std::size_t longestWord = 4;

    using Readings = std::array<Pcode14, longestWord>; // no code beyond the word's length

    struct Word {
        std::string text;
        Readings readings;
    };

    // An entry's place in its table is a 16-bit count of 16-bit units, two for each character.
    static constexpr std::size_t mostWordsOf(std::size_t length) { return UINT16_MAX / (2 * length); }

    // The characters' readings go by ordinal. The words are of two to four characters, in any order.
    v2pLexicon(std::vector<Pcode14> characters, std::vector<Word> words);

    // Nothing when the file is shorter than its header says.
    static std::optional<v2pLexicon> parse(ByteView bytes);
    Bytes serialize() const;

    // No code when the character has no reading.
    Pcode14 getPcode(Big5Char character) const;
    std::optional<Readings> getPcode(std::string_view word) const;

private:
    std::vector<Pcode14> characters_;
    std::vector<Word> words_; // by length, then by text: the order of the file
};

} // namespace kavel::learn
