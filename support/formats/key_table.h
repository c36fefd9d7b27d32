// The key tables of the input methods: which keys type which character.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kavel {

// A record is the keys filled up with blanks, the character, its order byte, spare bytes and CR LF.
struct KeyTableLayout {
    const char* fileName;
    const char* extensionFileName; // the twin for characters outside standard Big5
    std::size_t keySize;
    std::size_t recordSize;
    bool sortedByZhuyin;
};

// Keys of the standard Zhuyin keyboard, "su3"; the first tone's key, the blank, is left off.
inline constexpr KeyTableLayout zhuyinTableLayout{"PH.TBL", "PH_B5E.TBL", 4, 11, true};
// Hanyu Pinyin as pinyinKey() spells it, "ni3".
inline constexpr KeyTableLayout pinyinTableLayout{"PY.TBL", "PY_B5E.TBL", 10, 15, false};
// Upper-case Cangjie letters, "ONF".
inline constexpr KeyTableLayout cangjieTableLayout{"CJ.TBL", "CJ_B5E.TBL", 5, 10, false};

struct KeyRecord {
    static constexpr char plainOrder = '1';

    std::string keys; // without trailing blanks
    Big5Char character;
    char order = plainOrder; // among the records of one character, the highest is its usual code
    std::array<char, 2> spare{'0', '2'};
};

struct KeyTable {
    KeyTableLayout layout;
    // Sorted by keys; of equal keys, the commonest character first.
    std::vector<KeyRecord> records = {};

    // Nothing when the file ends inside a record. An empty file is an empty table.
    static std::optional<KeyTable> parse(ByteView bytes, const KeyTableLayout& layout);
    Bytes serialize() const;

    // The order of the file.
    bool keysBefore(std::string_view a, std::string_view b) const;
    // Records with equal keys keep their order.
    void sort();
};

} // namespace kavel
