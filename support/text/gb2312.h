// GB2312 characters.
#pragma once

#include <cstdint>
#include <string>

namespace kavel {

struct GbChar {
    std::uint8_t lead = 0;
    std::uint8_t trail = 0;

    static constexpr int firstByte = 0xA1;
    static constexpr int rowLength = 94;
    static constexpr int ordinalCount = 87 * rowLength; // A1A1 to F7FE

    // The two bytes read as one little-endian value.
    static constexpr GbChar fromMemoryOrder(std::uint16_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    }
    constexpr std::uint16_t memoryOrder() const { return static_cast<std::uint16_t>(trail << 8 | lead); }

    // The place among the valid codes, from 0 for A1A1.
    static constexpr GbChar fromOrdinal(int ordinal) {
        return {static_cast<std::uint8_t>(firstByte + ordinal / rowLength),
                static_cast<std::uint8_t>(firstByte + ordinal % rowLength)};
    }
    constexpr int ordinal() const { return (lead - firstByte) * rowLength + trail - firstByte; }

    constexpr bool isValid() const {
        return lead >= firstByte && lead <= 0xF7 && trail >= firstByte && trail <= 0xFE;
    }
    std::string text() const { return {static_cast<char>(lead), static_cast<char>(trail)}; }
};

} // namespace kavel
