// The lists of punctuation and symbols.
#include "data/dictionary/symbols.h"

namespace kavel::data {
namespace {

// On the standard Zhuyin keyboard the comma and the full stop are letters, and are typed with Shift.
constexpr std::pair<char, std::string_view> punctuation[] = {
    {',', "，、"}, {'.', "。．…"}, {'<', "，〈《＜"}, {'>', "。〉》＞"}, {'?', "？"},     {'!', "！"},
    {';', "；"},   {':', "："},    {'\'', "、‘’"},    {'"', "“”〝〞"},   {'[', "「【〔"}, {']', "」】〕"},
    {'{', "『｛"}, {'}', "』｝"},  {'(', "（"},       {')', "）"},       {'-', "－—"},    {'_', "＿"},
};

struct Range {
    char group;
    std::uint16_t first;
    std::uint16_t last;
};

constexpr Range groupRanges[] = {
    {'A', 0xA1AD, 0xA1C1}, {'A', 0xA1CB, 0xA1CD}, {'A', 0xA1F0, 0xA1F3}, // marks
    {'B', 0xA15D, 0xA1AC},                                               // brackets
    {'C', 0xA1F4, 0xA1FB},                                               // arrows
    {'D', 0xA262, 0xA270}, {'D', 0xA2A8, 0xA2AB}, {'D', 0xF9FE, 0xF9FE}, // blocks
    {'E', 0xA2AF, 0xA2B8},                                               // Arabic numerals
    {'F', 0xA2B9, 0xA2C2},                                               // Roman
    {'G', 0xA2C3, 0xA2CE},                                               // Suzhou
    {'H', 0xC6E7, 0xC750}, {'I', 0xC751, 0xC77A},                        // hiragana, in the common extension
    {'J', 0xC77B, 0xC7C5}, {'K', 0xC7C6, 0xC7F2},                        // katakana
    {'L', 0xA344, 0xA35B}, {'M', 0xA35C, 0xA373},                        // Greek
    {'N', 0xA2CF, 0xA2E8}, {'O', 0xA2E9, 0xA343},                        // Latin
    {'P', 0xA374, 0xA3BF},                                               // Zhuyin
    {'Q', 0xA243, 0xA261},                                               // units
    {'R', 0xA1CE, 0xA1EF}, {'R', 0xA1FC, 0xA242},                        // mathematics
    {'S', 0xA271, 0xA2A7}, {'S', 0xA2AC, 0xA2AE}, {'S', 0xA1C2, 0xA1CA}, // lines
    {'S', 0xF9DD, 0xF9FD},                                               // double lines
    {'T', 0xA141, 0xA15C}, {'T', 0xA140, 0xA140},                        // punctuation
};

} // namespace

std::vector<SymbolList> punctuationKeys() {
    std::vector<SymbolList> lists;
    for (const auto& [key, text] : punctuation) {
        lists.push_back({key, {}});
        for (const std::string_view character : splitChars(text))
            lists.back().characters.push_back(Big5Char::at(character));
    }
    return lists;
}

std::vector<SymbolList> symbolGroups() {
    std::vector<SymbolList> lists;
    for (const auto& [group, first, last] : groupRanges) {
        if (lists.empty() || lists.back().key != group)
            lists.push_back({group, {}});
        for (int i = Big5Char::fromNumber(first).ordinal(); i <= Big5Char::fromNumber(last).ordinal(); ++i)
            lists.back().characters.push_back(Big5Char::fromOrdinal(i));
    }
    return lists;
}

} // namespace kavel::data
