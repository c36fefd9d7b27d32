// Big5 characters, and walking a Big5 text without splitting one.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavel {

// One double-byte character. Characters compare as they are numbered, lead byte first.
struct Big5Char {
    std::uint8_t lead = 0;
    std::uint8_t trail = 0;

    static constexpr int firstLead = 0xA1;
    static constexpr int rowLength = 157;
    static constexpr int ordinalCount = 94 * rowLength; // A140 to FEFE

    // The code as people write it: 一 is 0xA440.
    static constexpr Big5Char fromNumber(std::uint16_t number) {
        return {static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)};
    }
    constexpr std::uint16_t number() const { return static_cast<std::uint16_t>(lead << 8 | trail); }

    // The two bytes read as one little-endian value, as the engines pass them: 一 is 0x40A4.
    static constexpr Big5Char fromMemoryOrder(std::uint16_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    }
    constexpr std::uint16_t memoryOrder() const { return static_cast<std::uint16_t>(trail << 8 | lead); }

    // The two bytes at `position`; a byte beyond the end reads as 0.
    static constexpr Big5Char at(std::string_view text, std::size_t position = 0) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint8_t>(i < text.size() ? text[i] : 0);
        };
        return {byte(position), byte(position + 1)};
    }
    std::string text() const { return {static_cast<char>(lead), static_cast<char>(trail)}; }

    // The place among the valid codes, from 0 for A140. Every table is indexed by it.
    static constexpr Big5Char fromOrdinal(int ordinal) {
        const int column = ordinal % rowLength;
        return {static_cast<std::uint8_t>(firstLead + ordinal / rowLength),
                static_cast<std::uint8_t>(column < lowTrails ? 0x40 + column : 0xA1 + column - lowTrails)};
    }
    constexpr int ordinal() const {
        return (lead - firstLead) * rowLength + (trail < 0xA1 ? trail - 0x40 : trail - 0xA1 + lowTrails);
    }

    constexpr bool hasValidTrail() const {
        return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
    }
    constexpr bool isValid() const { return lead >= firstLead && lead <= 0xFE && hasValidTrail(); }
    constexpr bool isSymbol() const { return isValid() && number() < 0xA440; }
    constexpr bool isCommonIdeograph() const { return isValid() && number() >= 0xA440 && number() <= 0xC67E; }
    constexpr bool isIdeograph() const {
        return isCommonIdeograph() || (isValid() && number() >= 0xC940 && number() <= 0xF9DC);
    }

    constexpr explicit operator bool() const { return lead != 0 || trail != 0; }
    constexpr auto operator<=>(const Big5Char&) const = default;

private:
    static constexpr int lowTrails = 63; // 0x40 to 0x7E
};

// "一"_b5
consteval Big5Char operator""_b5(const char* text, std::size_t size) {
    return Big5Char::at({text, size});
}

// Leads below 0xA1 belong to the user-defined areas: no table has them, but they take a trail byte too.
constexpr bool isLeadByte(char byte) {
    return static_cast<std::uint8_t>(byte) >= 0x81;
}

// The bytes of the character that starts at `position`: 2, or 1 for ASCII and for a final lone lead byte.
constexpr std::size_t charLength(std::string_view text, std::size_t position = 0) {
    return position + 1 < text.size() && isLeadByte(text[position]) ? 2 : 1;
}

// The text's characters, of one byte or two each.
std::vector<std::string_view> splitChars(std::string_view text);

// The longest start of the text that has at most `maxBytes` and ends between characters.
std::string_view cutBetweenChars(std::string_view text, std::size_t maxBytes);

// Copies as many whole characters as fit, and a NUL, into a caller's buffer, unless that is null.
// Returns the bytes of text.
std::size_t copyText(std::string_view text, char* buffer, std::size_t bufferSize);

// The text in a fixed-size field, which need not hold a NUL.
std::string_view textInField(const char* field, std::size_t fieldSize);

// Case folding that leaves trail bytes alone, though many of them look like letters.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The text without the blanks, tabs and line ends around it.
std::string_view trimBlanks(std::string_view text);

// The lines of a text file, without their LF or CR LF.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace kavel
