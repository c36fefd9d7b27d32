// Reading and writing the stroke table.
#include "support/formats/stroke_table.h"

namespace kavel {

std::optional<StrokeTable> StrokeTable::parse(ByteView bytes) {
    StrokeTable table;
    for (ByteReader in(bytes); in.remaining() != 0;) {
        const Record record{{in.u16()}, Big5Char::fromMemoryOrder(in.u16()), in.u8()};
        if (!in.ok() || record.strokes == 0)
            return std::nullopt;
        table.records.push_back(record);
    }
    return table;
}

Bytes StrokeTable::serialize() const {
    ByteWriter out;
    for (const Record& record : records) {
        out.u16(record.reading.value);
        out.u16(record.character.memoryOrder());
        out.u8(record.strokes);
    }
    return out.take();
}

} // namespace kavel
