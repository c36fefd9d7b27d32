// CAMN.TAB: the tree of semantic classes, and the classes that the programs know by their role.
#pragma once

#include "support/formats/parent_tree.h"
#include "support/formats/stamp.h"

#include <optional>

namespace kavel {

struct semnTable : ParentTree {
    static constexpr const char* fileName = "CAMN.TAB";

    Stamp stamp = 0;
    std::uint16_t version = 0;
    std::vector<std::uint8_t> specialClasses; // 9 for the conversion engines, 12 for speech

    // Each special class on its own below the root, numbered from 1, and no other class.
    static semnTable flat(std::size_t specialCount);

    static std::optional<semnTable> parse(ByteView bytes, std::size_t specialCount);
    Bytes serialize() const;
};

} // namespace kavel
