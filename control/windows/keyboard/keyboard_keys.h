// The keys of the on-screen keyboard: where each lies, what it sends, and what its cap shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavel {

inline constexpr int keyboardColumns = 32;
inline constexpr int keyboardRows = 5;

struct ScreenKey {
    // The blank key at the bottom left, which opens the system's Start menu.
    static constexpr std::uint16_t startKey = 0;

    int column;
    int row;
    int columns;
    std::uint16_t code;
    std::string label;
    std::string symbols = {}; // what it types in Chinese, where that is not its label
    bool isUsable = true;
};

// Each gives the same number of keys, in the same order.
std::vector<ScreenKey> englishKeys();
std::vector<ScreenKey> zhuyinKeys(std::string_view keyOrder);
std::vector<ScreenKey> pinyinKeys();
std::vector<ScreenKey> cangjieKeys();
std::vector<ScreenKey> big5CodeKeys();

// The Zhuyin symbol at that place of a key order; empty for the first tone, which has none.
std::string symbolAtPlace(std::size_t place);
// All the symbols that a key order gives to the key.
std::string symbolsOfKey(char key, std::string_view keyOrder);

} // namespace kavel
