// Table files that belong together repeat each other's stamps.
#pragma once

#include "support/io/bytes.h"

namespace kavel {

using Stamp = std::uint32_t;

// A hash (FNV-1a), so that a stamp changes when the contents do and at no other time.
inline Stamp stampOf(ByteView contents) {
    Stamp hash = 0x811C9DC5;
    for (const std::byte byte : contents)
        hash = (hash ^ std::to_integer<Stamp>(byte)) * 0x01000193;
    return hash;
}

// Gives a table that has `stamp` and `serialize()` the stamp of its contents.
template <class Table>
void restamp(Table& table) {
    table.stamp = 0;
    table.stamp = stampOf(table.serialize());
}

} // namespace kavel
