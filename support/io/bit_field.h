// A field of a packed value, named once for its reader and its writer.
#pragma once

namespace kavel {

struct BitField {
    int lowestBit;
    int width;

    constexpr unsigned max() const { return (1u << width) - 1; }
    constexpr unsigned of(unsigned packed) const { return packed >> lowestBit & max(); }
    constexpr bool isSetIn(unsigned packed) const { return of(packed) != 0; }
    constexpr int signedOf(unsigned packed) const {
        const int sign = 1 << (width - 1);
        return (static_cast<int>(of(packed)) ^ sign) - sign;
    }

    // The low bits of a number, a flag or an enumerator, moved to their place.
    constexpr unsigned with(auto value) const { return (static_cast<unsigned>(value) & max()) << lowestBit; }
};

} // namespace kavel
