// Small tables of readings, for the tests.
#pragma once

#include "learn/lexicon.h"

#include <algorithm>

namespace kavel::test {

// A character or a word.
struct TestEntry {
    std::string text;
    std::string spelling = {};
};

inline learn::v2pLexicon lexiconOf(const std::vector<TestEntry>& entries) {
    std::vector<Pcode14> characters(Big5Char::ordinalCount);
    std::vector<learn::v2pLexicon::Word> words;
    for (const auto& [text, spelling] : entries) {
        if (text.size() == 2) {
            characters[Big5Char::at(text).ordinal()] = parseSyllable(spelling);
        } else {
            words.push_back({text, {}});
            std::ranges::copy(parseSyllables(spelling), words.back().readings.begin());
        }
    }
    return {characters, words};
}

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

} // namespace kavel::test
