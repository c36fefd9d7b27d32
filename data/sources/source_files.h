// The source files as they stand, read into plain containers.
#pragma once

#include "support/text/zhuyin.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavel::data {

struct CountedWord {
    std::u32string text;
    double count;
};
std::vector<CountedWord> readWordCounts();

struct ListedReading {
    std::vector<Pcode14> codes;
    std::optional<double> share; // 0 to 1, where the dictionary gives one
};
using ReadingDictionary = std::unordered_map<std::u32string, std::vector<ListedReading>>;
ReadingDictionary readReadings();

struct UnihanEntry {
    std::string cangjie;
    int strokes = 0;
    Pcode14 mandarin;         // Taiwan's, where it differs
    Pcode14 mainlandMandarin; // where Taiwan's differs
    // How often each reading was counted in running text, where it was.
    std::vector<std::pair<Pcode14, double>> readingCounts;
    std::u32string variants; // of any kind
};
std::map<char32_t, UnihanEntry> readUnihan();

// One of the lists of character forms: for a character, its counterparts, the commonest first.
using FormList = std::map<char32_t, std::u32string>;
FormList readTaiwanForms();
FormList readSimplifiedForms();
FormList readTraditionalForms();

} // namespace kavel::data
