// The character list that ends both code tables: one block of characters for each code.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"

#include <optional>

namespace kavel::engine {

// A block that is not there counts as empty.
class CharacterBlocks {
public:
    static constexpr std::size_t entrySize = 2;

    // `starts` has each block's first entry, and one more for the end of the last.
    static std::optional<CharacterBlocks> parse(std::vector<std::uint16_t> starts, ByteView entries);
    void writeEntries(ByteWriter& out) const;

    void openBlock();
    // To the last block. Throws std::length_error when the list is full.
    void append(Big5Char character, bool marked = false);

    std::size_t entryCount() const { return entries_.size(); }
    // Of the block after the last too.
    std::uint16_t start(int block) const { return starts_[block]; }

    int size(int block) const { return static_cast<int>(entriesOf(block).size()); }
    Big5Char at(int block, int position) const;
    bool isMarked(int block, int position) const;
    // -1 when the block lacks it.
    int positionOf(int block, Big5Char character) const;
    std::vector<Big5Char> slice(int block, int skip, int max) const;
    // The character after `current` among the first `limit`, round and round. None when `current` is
    // not near the start of the block.
    Big5Char next(int block, Big5Char current, int limit) const;

private:
    std::span<const std::uint16_t> entriesOf(int block) const;

    std::vector<std::uint16_t> starts_{0};
    std::vector<std::uint16_t> entries_;
};

} // namespace kavel::engine
