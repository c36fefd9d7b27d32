// What is known of the Big5 characters and of the words written with them, in Taiwan's forms.
#pragma once

#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <string>
#include <vector>

namespace kavel::data {

struct CharReading {
    Pcode14 code;
    double share; // of the character's uses, 0 to 1
};

struct Character {
    Big5Char code;
    double count = 0;                  // as a word of its own
    double usage = 0;                  // alone and inside words
    std::vector<CharReading> readings; // the main one first; an ideograph has at least one
    std::vector<CharReading> counted;  // the shares of its readings in running text, where they were counted
    std::vector<Pcode14> unshared;     // readings that the dictionary gives no share
    Pcode14 taiwanStandard; // where Unihan gives Taiwan's standard reading apart from the mainland's
    std::string cangjie;    // upper-case letters
    int strokes = 0;
};

struct WordReading {
    std::vector<Pcode14> codes;
    double share; // of the word's count, 0 to 1
};

struct Word {
    std::string text; // two ideographs or more
    double count = 0;
    // The likeliest first. 一 and 不 come with and without their tone change, the unchanged form first.
    std::vector<WordReading> readings;
    bool hasOwnReading = false; // the dictionary gives it; otherwise it is made of the characters'

    std::size_t length() const { return text.size() / 2; }
};

struct Lexicon {
    std::vector<Character> characters; // every valid code, by ordinal
    std::vector<Word> words;           // by falling count

    const Character& operator[](Big5Char character) const { return characters.at(character.ordinal()); }

    // Reads the sources. The result is the same on every run.
    static Lexicon load();
};

} // namespace kavel::data
