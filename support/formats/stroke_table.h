// KVSTROKE.TBL: the characters of each reading, with their numbers of strokes.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <optional>

namespace kavel {

// Records of five bytes: the reading, the character in memory order, and the strokes.
struct StrokeTable {
    static constexpr const char* fileName = "KVSTROKE.TBL";

    struct Record {
        Pcode14 reading;
        Big5Char character;
        std::uint8_t strokes = 0;
    };
    std::vector<Record> records; // the commonest first

    // Nothing when the file ends inside a record, or a character has no strokes.
    static std::optional<StrokeTable> parse(ByteView bytes);
    Bytes serialize() const;
};

} // namespace kavel
