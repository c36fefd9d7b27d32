// Short lists of characters, written as one Big5 text.
#pragma once

#include "support/text/big5.h"

namespace kavel::speech {

constexpr bool isAmong(Big5Char character, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) {
        if (Big5Char::at(text, i) == character)
            return true;
    }
    return false;
}

// The raised dot. Code pages disagree on which Unicode character it is.
inline constexpr Big5Char middleDot = Big5Char::fromNumber(0xA145);

constexpr bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

constexpr bool isLetter(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// The capital, for a small letter too.
constexpr Big5Char fullWidthLetter(char letter) {
    return Big5Char::fromOrdinal("Ａ"_b5.ordinal() + letter - (letter >= 'a' ? 'a' : 'A'));
}

constexpr bool isUserDefined(Big5Char character) {
    return character.lead < Big5Char::firstLead || character.lead >= 0xFA;
}

} // namespace kavel::speech
