// Where the ASCII characters lie on a US keyboard.
#pragma once

#include <cstdint>

namespace kavel {

// The scan code of the key that types the character, with or without Shift; 0 when none does.
std::uint8_t scanCodeOf(char character);

// A key as the programs pass it: the scan code in the high byte, the character in the low one.
inline std::uint16_t keyCodeOf(char character) {
    return static_cast<std::uint16_t>(scanCodeOf(character) << 8 | static_cast<std::uint8_t>(character));
}

} // namespace kavel
