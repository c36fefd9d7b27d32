// Reading and writing B2P.TAB.
#include "speech/analysis/reading_table.h"

#include "speech/analysis/speech_code.h"

#include <algorithm>

namespace kavel::speech {
namespace {

// An entry below this is a character's only reading. Any other holds the number of readings, plus
// two, above their place in the reading list.
constexpr std::uint16_t firstListEntry = 0x4000;
constexpr std::size_t countBias = 2;

constexpr std::size_t firstExtendedIdentifier = 64152;

std::vector<std::uint16_t> readWords(ByteReader& reader, std::size_t count) {
    std::vector<std::uint16_t> words(count);
    for (std::uint16_t& word : words)
        word = reader.u16();
    return words;
}

} // namespace

multiPcodeBase::multiPcodeBase(std::span<const std::vector<Pcode14>> readings) {
    for (const std::vector<Pcode14>& codes : readings) {
        if (codes.size() > maxPlainReadings)
            extended_.push_back(static_cast<std::uint16_t>(entries_.size()));
        if (codes.size() <= 1) {
            entries_.push_back(codes.empty() ? 0 : speechCode(codes[0]));
            continue;
        }
        entries_.push_back(
            static_cast<std::uint16_t>((codes.size() + countBias) * readingListSize + readingList_.size()));
        std::ranges::transform(codes, std::back_inserter(readingList_), speechCode);
    }
}

std::optional<multiPcodeBase> multiPcodeBase::parse(ByteView bytes) {
    ByteReader reader(bytes);
    multiPcodeBase table;
    table.stamp = reader.u32();
    table.base_ = Big5Char::fromMemoryOrder(reader.u16());
    const std::size_t characterCount = reader.u16();
    const std::size_t extendedCount = reader.u16();
    const std::size_t dataWords = reader.u16() / 2;
    if (extendedCount > maxExtendedCharacters || dataWords < characterCount)
        return std::nullopt;
    table.extended_ = readWords(reader, extendedCount);
    table.entries_ = readWords(reader, characterCount);
    table.readingList_ = readWords(reader, dataWords - characterCount);
    return reader.ok() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes multiPcodeBase::serialize() const {
    ByteWriter writer;
    writer.u32(stamp);
    writer.u16(base_.memoryOrder());
    writer.u16(entries_.size());
    writer.u16(extended_.size());
    writer.u16(2 * (entries_.size() + readingList_.size()));
    for (const auto* words : {&extended_, &entries_, &readingList_}) {
        for (const std::uint16_t word : *words)
            writer.u16(word);
    }
    return writer.take();
}

std::optional<std::uint16_t> multiPcodeBase::indexOf(Big5Char character) const {
    const int index = character.ordinal() - base_.ordinal();
    if (!character.isValid() || index < 0 || index >= std::ssize(entries_))
        return std::nullopt;
    return static_cast<std::uint16_t>(index);
}

Pcode14 multiPcodeBase::reading(ReadingRef reference) const {
    if (reference.character >= entries_.size())
        return {};
    const std::uint16_t entry = entries_[reference.character];
    if (entry < firstListEntry)
        return reference.reading == 0 ? fromSpeechCode(entry) : Pcode14{};
    const std::size_t place = entry % readingListSize + reference.reading;
    if (reference.reading >= entry / readingListSize - countBias || place >= readingList_.size())
        return {};
    return fromSpeechCode(readingList_[place] % firstListEntry);
}

Pcode14 multiPcodeBase::readingOf(Big5Char character, std::uint8_t number) const {
    const std::optional<std::uint16_t> index = indexOf(character);
    return index ? reading({*index, number}) : Pcode14{};
}

std::uint16_t multiPcodeBase::identifierOf(ReadingRef reference) const {
    const auto extension = std::ranges::find(extended_, reference.character);
    const std::size_t first =
        extension == extended_.end()
            ? reference.character * maxPlainReadings
            : firstExtendedIdentifier + (extension - extended_.begin()) * maxExtendedReadings;
    return static_cast<std::uint16_t>(first + reference.reading);
}

std::optional<ReadingRef> multiPcodeBase::fromIdentifier(std::uint16_t identifier) const {
    if (identifier < firstExtendedIdentifier) {
        return ReadingRef{static_cast<std::uint16_t>(identifier / maxPlainReadings),
                          static_cast<std::uint8_t>(identifier % maxPlainReadings)};
    }
    const std::size_t place = identifier - firstExtendedIdentifier;
    if (place / maxExtendedReadings >= extended_.size())
        return std::nullopt;
    return ReadingRef{extended_[place / maxExtendedReadings],
                      static_cast<std::uint8_t>(place % maxExtendedReadings)};
}

} // namespace kavel::speech
