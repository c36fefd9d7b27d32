// All that learning asks of an input line of the phonetic engine. Positions are bytes of its text, and a
// short is one of the engine's status codes.
#pragma once

#include "engine/include/status.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

namespace kavel::learn {

// What the engine makes of the line.
struct Conversion {
    std::string text;
    std::vector<std::uint8_t> wordLengths; // in characters

    bool operator==(const Conversion&) const = default;
};

class LearningLine {
public:
    virtual short clearBuffer() = 0;
    // Tries to make room for so many bytes, and answers how many the line holds.
    virtual std::size_t reserve(std::size_t bytes) = 0;

    // False for a syllable that the engine lacks.
    virtual bool insertSyllable(Pcode14 syllable) = 0;
    virtual short insertBig5(Big5Char character) = 0;
    virtual short insertAscii(char character) = 0;

    virtual Conversion convert() = 0;

    // The corrections. The engine learns the word that is confirmed, set off by breaks from its
    // neighbours so that it learns no more than that; it learns nothing from a word that is fixed.
    virtual short toggleBreakAt(std::size_t position) = 0;
    virtual short confirmAt(std::size_t position, std::string_view word) = 0;
    virtual short fixAt(std::size_t position, std::string_view word) = 0;

protected:
    ~LearningLine() = default;
};

} // namespace kavel::learn
