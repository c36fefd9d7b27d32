// Reads such a file, and turns its symbol numbers into keys.
#include "tools/eudcmigrate/eudc_dictionary.h"

#include "support/formats/key_table.h"

namespace kavel::eudc {
namespace {

constexpr std::size_t countOffset = 12;
constexpr std::size_t recordsOffset = 256;
constexpr std::size_t unusedSize = 2; // at the start of each record

// The key of each symbol number, from 1. Windows puts the medials before the finals.
constexpr std::string_view zhuyinKeys = "1qaz2wsxedcrfv5tgbyhnujm8ik,9ol.0p;/- 6347";
constexpr std::string_view cangjieKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string keysOf(ByteView keyData, const DictionaryKind& kind) {
    const bool isZhuyin = kind.method == Method::zhuyin;
    const std::string_view keyOfNumber = isZhuyin ? zhuyinKeys : cangjieKeys;
    ByteReader in(keyData);
    std::string keys;
    for (std::size_t i = 0; i < (isZhuyin ? zhuyinTableLayout : cangjieTableLayout).keySize; ++i) {
        const std::size_t number = kind.numberSize == 1 ? in.u8() : in.u16();
        if (number >= 1 && number <= keyOfNumber.size())
            keys += keyOfNumber[number - 1];
    }
    std::erase(keys, ' '); // the first tone
    return keys;
}

} // namespace

std::optional<std::vector<UserCharacter>> parseDictionary(ByteView bytes, const DictionaryKind& kind) {
    ByteReader in(bytes);
    in.bytes(countOffset);
    const std::uint32_t count = in.u32();
    if (!in.ok())
        return std::nullopt;
    in.bytes(recordsOffset - countOffset - sizeof count);
    std::vector<UserCharacter> characters;
    while (characters.size() < count) {
        in.bytes(unusedSize);
        const char16_t unicode = in.u16();
        const ByteView keyData = in.bytes(kind.keyDataSize);
        if (!in.ok())
            break;
        characters.push_back({unicode, keysOf(keyData, kind)});
    }
    return characters;
}

} // namespace kavel::eudc
