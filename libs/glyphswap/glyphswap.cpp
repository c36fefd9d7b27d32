// Conversion by one table lookup for each character.
#include "libs/glyphswap/glyphswap.h"

#include "support/text/big5.h"
#include "support/text/gb2312.h"
#include "support/win/module.h"

#include <cstring>
#include <optional>

namespace {

using namespace kavel;

// By ordinal; an entry has its lead byte high.
constexpr std::uint16_t gbToBig5[GbChar::ordinalCount] = {
#include "glyphswap/gb_to_big5.inc"
};
constexpr std::uint16_t big5ToGb[Big5Char::ordinalCount] = {
#include "glyphswap/big5_to_gb.inc"
};

// What a pair of bytes becomes; nothing when the pair is no character.
using Lookup = std::optional<std::uint16_t>(std::uint8_t lead, std::uint8_t trail);

std::optional<std::uint16_t> fromGb(std::uint8_t lead, std::uint8_t trail) {
    const GbChar character{lead, trail};
    return character.isValid() ? std::optional(gbToBig5[character.ordinal()]) : std::nullopt;
}

std::optional<std::uint16_t> fromBig5(std::uint8_t lead, std::uint8_t trail) {
    const Big5Char character{lead, trail};
    if (character.isValid())
        return big5ToGb[character.ordinal()];
    // A user-defined character stays whole, or its trail byte would pair with what follows.
    const bool userDefined = isLeadByte(static_cast<char>(lead)) && lead < Big5Char::firstLead;
    return userDefined && character.hasValidTrail() ? std::optional(character.number()) : std::nullopt;
}

int convert(const char* src, char* dst, Lookup lookup) {
    const std::size_t length = std::strlen(src);
    if (!dst)
        return static_cast<int>(length);
    dst += std::strlen(dst);
    for (std::size_t i = 0; i < length; ++i) {
        const auto pair = i + 1 < length ? lookup(src[i], src[i + 1]) : std::nullopt;
        if (pair) {
            dst[i] = static_cast<char>(*pair >> 8);
            dst[++i] = static_cast<char>(*pair);
        } else {
            dst[i] = src[i];
        }
    }
    dst[length] = '\0';
    return 0;
}

} // namespace

// The tables are part of the image, so they are ready as soon as the library is loaded.
KAVEL_EXPORT void ConvtInit() {}

KAVEL_EXPORT int GBtoBig5(const char* src, char* dst) {
    return convert(src, dst, fromGb);
}

KAVEL_EXPORT int Big5toGB(const char* src, char* dst) {
    return convert(src, dst, fromBig5);
}
