// B2P.TAB: the readings of every character.
#pragma once

#include "support/formats/stamp.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <optional>

namespace kavel::speech {

// A character by its distance from the table's first, and one of its readings by number.
struct ReadingRef {
    std::uint16_t character = 0;
    std::uint8_t reading = 0;
};

class multiPcodeBase {
public:
    static constexpr const char* fileName = "B2P.TAB";

    // What the format can hold. Only an extended character has more than the plain number of readings.
    static constexpr std::size_t maxPlainReadings = 4;
    static constexpr std::size_t maxExtendedReadings = 8;
    static constexpr std::size_t maxExtendedCharacters = 32;
    static constexpr std::size_t readingListSize = 4096; // for all characters that have several

    Stamp stamp = 0;

    multiPcodeBase() = default;
    // The readings by Big5 ordinal, within the limits above.
    explicit multiPcodeBase(std::span<const std::vector<Pcode14>> readings);

    static std::optional<multiPcodeBase> parse(ByteView bytes);
    Bytes serialize() const;

    std::size_t characterCount() const { return entries_.size(); }

    std::optional<std::uint16_t> indexOf(Big5Char character) const;
    // No code where there is no such reading.
    Pcode14 reading(ReadingRef reference) const;
    Pcode14 readingOf(Big5Char character, std::uint8_t number = 0) const;

    // A reading in the 16 bits that the word tables have for it.
    std::uint16_t identifierOf(ReadingRef reference) const;
    std::optional<ReadingRef> fromIdentifier(std::uint16_t identifier) const;

private:
    Big5Char base_ = Big5Char::fromOrdinal(0);
    std::vector<std::uint16_t> extended_;
    std::vector<std::uint16_t> entries_;
    std::vector<std::uint16_t> readingList_;
};

} // namespace kavel::speech
