#include "engine/core/learning/learn_file.h"

#include "support/io/bit_field.h"

#include <algorithm>

namespace kavel::engine {
namespace {

constexpr std::size_t recordSize = 18;
constexpr BitField lengthField{0, 3};
constexpr BitField deadBit{3, 1};
constexpr BitField weakBit{4, 1};

std::optional<learnRecord> readRecord(ByteReader in) {
    learnRecord record;
    record.vote = static_cast<std::int8_t>(in.u8());
    const unsigned flags = in.u8();
    record.weak = weakBit.isSetIn(flags);
    const unsigned length = lengthField.of(flags);
    if (length < 1 || length > maxWordLength || deadBit.isSetIn(flags))
        return std::nullopt;

    ByteReader codes(in.bytes(sizeof(WordCodes)));
    while (record.word.length < length) {
        const Big5Char character = Big5Char::fromMemoryOrder(in.u16());
        if (!isLeadByte(static_cast<char>(character.lead)) || !character.hasValidTrail())
            return std::nullopt;
        record.word.append(codes.u16(), character);
    }
    return record;
}

} // namespace

std::optional<LearnFile> LearnFile::parse(ByteView bytes) {
    ByteReader in(bytes);
    const std::size_t count = std::min<std::size_t>(in.u32(), maxRecords);
    if (!in.ok())
        return std::nullopt;

    LearnFile file;
    for (std::size_t i = 0; i < count && in.canRead(1, recordSize); ++i) {
        if (const auto record = readRecord(ByteReader(in.bytes(recordSize))))
            file.records.push_back(*record);
    }
    return file;
}

Bytes LearnFile::serialize() const {
    ByteWriter out;
    out.u32(records.size());
    for (const learnRecord& record : records) {
        out.u8(static_cast<std::uint8_t>(record.vote));
        out.u8(lengthField.with(record.word.length) | weakBit.with(record.weak));
        for (const UnitCode code : record.word.codes)
            out.u16(code);
        for (const Big5Char character : record.word.chars)
            out.u16(character.memoryOrder());
    }
    return out.take();
}

} // namespace kavel::engine
