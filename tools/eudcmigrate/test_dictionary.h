// Dictionaries as Windows writes them, for the tests.
#pragma once

#include "tools/eudcmigrate/eudc_dictionary.h"

namespace kavel::test {

struct NumberedCharacter {
    char16_t unicode;
    std::vector<std::size_t> numbers;
};

inline std::string dictionaryFile(const eudc::DictionaryKind& kind,
                                  const std::vector<NumberedCharacter>& characters) {
    ByteWriter out;
    out.zeros(12);
    out.u32(characters.size());
    out.zeros(256 - out.size());
    for (const NumberedCharacter& character : characters) {
        out.zeros(2);
        out.u16(character.unicode);
        for (const std::size_t number : character.numbers)
            kind.numberSize == 1 ? out.u8(number) : out.u16(number);
        out.zeros(kind.keyDataSize - character.numbers.size() * kind.numberSize);
    }
    return std::string(asText(out.take()));
}

} // namespace kavel::test
