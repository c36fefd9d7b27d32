// Reading and writing S2P.TAB. A row names its first character only by its place in a group of
// eight; an index at the end of the file says where each group's rows start.
#include "speech/analysis/word_table.h"

#include "support/io/bit_field.h"

#include <algorithm>
#include <tuple>

namespace kavel::speech {
namespace {

constexpr std::size_t groupSize = 8;
constexpr std::size_t rowSizes[maxWordLength] = {4, 7, 9, 11};
constexpr std::size_t ruleKeySize = 4;

// The first 32 bits of a row.
constexpr BitField offsetField{0, 20};
constexpr BitField readingField{20, 5};
constexpr BitField placeField{25, 3};
constexpr BitField senseCountField{28, 3};
constexpr std::uint32_t firstNegativeOffset = 0xF0000;

// The byte after them, in the row of a longer word.
constexpr BitField leftWeightField{0, 4};
constexpr BitField rightWeightField{4, 4};

struct Header {
    WordTable::Stamps stamps;
    RuleIndex ruleIndex;
    std::size_t rowCounts[maxWordLength];
    std::size_t ruleAreaSize;
};

Header readHeader(ByteReader& reader) {
    Header header{{reader.u32(), reader.u32(), reader.u32()}, {}, {}, 0};
    const std::size_t entryCount = reader.u16();
    const std::size_t keyCount = reader.u16();
    const ByteView text = reader.bytes(reader.u16());
    header.ruleIndex.text.assign(text.begin(), text.end());
    reader.bytes(keyCount * ruleKeySize); // speech looks no rules up by key
    for (std::size_t i = 0; i < entryCount && reader.ok(); ++i)
        header.ruleIndex.entries.push_back({static_cast<std::int16_t>(reader.u16()), reader.u8()});
    for (std::size_t& count : header.rowCounts)
        count = reader.u16();
    header.ruleAreaSize = reader.u32();
    return header;
}

// One for each group, and one that closes the last.
std::size_t indexLength(const multiPcodeBase& readings) {
    return (readings.characterCount() + groupSize - 1) / groupSize + 1;
}

// The row's first character is as yet only its place in the group.
std::optional<WordRow> readRow(ByteReader& reader, int length, const multiPcodeBase& readings) {
    WordRow row;
    const std::uint32_t head = reader.u32();
    row.senseOffset = offsetField.of(head);
    row.readings[0] = readingField.of(head);
    row.characters[0] = placeField.of(head);
    row.senseCount = row.senseOffset < firstNegativeOffset ? senseCountField.of(head) : 0;
    if (length > 1) {
        const std::uint8_t weights = reader.u8();
        row.leftWeight = leftWeightField.of(weights);
        row.rightWeight = rightWeightField.of(weights);
    }
    for (int i = 1; i < length; ++i) {
        const std::optional<ReadingRef> reference = readings.fromIdentifier(reader.u16());
        if (!reference)
            return std::nullopt;
        row.characters[i] = reference->character;
        row.readings[i] = reference->reading;
    }
    return row;
}

void writeRow(ByteWriter& writer, const WordRow& row, int length, const multiPcodeBase& readings) {
    writer.u32(offsetField.with(row.senseOffset) | readingField.with(row.readings[0]) |
               placeField.with(row.characters[0] % groupSize) | senseCountField.with(row.senseCount));
    if (length > 1)
        writer.u8(leftWeightField.with(row.leftWeight) | rightWeightField.with(row.rightWeight));
    for (int i = 1; i < length; ++i)
        writer.u16(readings.identifierOf({row.characters[i], row.readings[i]}));
}

// Completes the first character of each row. False when the index does not fit the rows.
bool applyGroupIndex(ByteReader& reader, std::size_t length, std::span<WordRow> rows) {
    std::size_t start = reader.u16();
    for (std::size_t group = 0; group + 1 < length; ++group) {
        const std::size_t end = reader.u16();
        if (end < start || end > rows.size())
            return false;
        for (WordRow& row : rows.subspan(start, end - start))
            row.characters[0] += group * groupSize;
        start = end;
    }
    return true;
}

} // namespace

WordTable::Outline WordTable::outline(ByteView bytes, const multiPcodeBase& readings) {
    ByteReader reader(bytes);
    const Header header = readHeader(reader);
    std::uint64_t size = std::uint64_t{bytes.size() - reader.remaining()} + header.ruleAreaSize;
    for (int i = 0; i < maxWordLength; ++i)
        size += header.rowCounts[i] * rowSizes[i] + 2 * indexLength(readings);
    return {header.stamps, size};
}

std::optional<WordTable> WordTable::parse(ByteView bytes, const multiPcodeBase& readings) {
    if (outline(bytes, readings).size > bytes.size())
        return std::nullopt;
    ByteReader reader(bytes);
    Header header = readHeader(reader);
    WordTable table{header.stamps, std::move(header.ruleIndex), {}, {}};
    for (int length = 1; length <= maxWordLength; ++length) {
        table.rows[length - 1].resize(header.rowCounts[length - 1]);
        for (WordRow& row : table.rows[length - 1]) {
            const std::optional<WordRow> read = readRow(reader, length, readings);
            if (!read)
                return std::nullopt;
            row = *read;
        }
    }
    const ByteView ruleArea = reader.bytes(header.ruleAreaSize);
    table.ruleArea.assign(ruleArea.begin(), ruleArea.end());
    for (std::vector<WordRow>& ofLength : table.rows) {
        if (!applyGroupIndex(reader, indexLength(readings), ofLength) ||
            !std::ranges::is_sorted(ofLength, {}, &WordRow::characters))
            return std::nullopt;
    }
    return table;
}

Bytes WordTable::serialize(const multiPcodeBase& readings) const {
    ByteWriter writer;
    for (const std::uint32_t stamp : {stamps.classes, stamps.readings, stamps.environments})
        writer.u32(stamp);
    writer.u16(ruleIndex.entries.size());
    writer.u16(0); // keys
    writer.u16(ruleIndex.text.size());
    writer.bytes(ruleIndex.text);
    for (const RuleIndex::Entry& entry : ruleIndex.entries) {
        writer.u16(entry.offset);
        writer.u8(entry.itemCount);
    }
    for (const std::vector<WordRow>& ofLength : rows)
        writer.u16(ofLength.size());
    writer.u32(ruleArea.size());

    for (int length = 1; length <= maxWordLength; ++length) {
        for (const WordRow& row : rows[length - 1])
            writeRow(writer, row, length, readings);
    }
    writer.bytes(ruleArea);
    const auto groupOf = [](const WordRow& row) { return row.characters[0] / groupSize; };
    for (const std::vector<WordRow>& ofLength : rows) {
        for (std::size_t group = 0; group < indexLength(readings); ++group)
            writer.u16(std::ranges::lower_bound(ofLength, group, {}, groupOf) - ofLength.begin());
    }
    return writer.take();
}

std::span<const WordRow> WordTable::find(const Spelling& characters, int length) const {
    return std::ranges::equal_range(rows[length - 1], characters, {}, &WordRow::characters);
}

void WordTable::sortRows() {
    for (std::vector<WordRow>& ofLength : rows) {
        std::ranges::stable_sort(ofLength, {},
                                 [](const WordRow& row) { return std::tie(row.characters, row.readings); });
    }
}

} // namespace kavel::speech
