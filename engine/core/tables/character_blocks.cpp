// The reader, the writer and the lookups of a code table's character list.
#include "engine/core/tables/character_blocks.h"

#include "support/io/bit_field.h"

#include <algorithm>
#include <stdexcept>

namespace kavel::engine {
namespace {

constexpr BitField ordinalField{0, 14};
constexpr BitField markField{15, 1};
constexpr int cycledCharacters = 120;

Big5Char characterIn(std::uint16_t entry) {
    return Big5Char::fromOrdinal(static_cast<int>(ordinalField.of(entry)));
}

} // namespace

std::optional<CharacterBlocks> CharacterBlocks::parse(std::vector<std::uint16_t> starts, ByteView entries) {
    ByteReader in(entries);
    if (starts.empty() || !std::ranges::is_sorted(starts) || !in.canRead(starts.back(), entrySize))
        return std::nullopt;
    CharacterBlocks blocks;
    blocks.entries_.resize(starts.back());
    blocks.starts_ = std::move(starts);
    for (std::uint16_t& entry : blocks.entries_) {
        entry = in.u16();
        if (ordinalField.of(entry) >= Big5Char::ordinalCount)
            return std::nullopt;
    }
    return blocks;
}

void CharacterBlocks::writeEntries(ByteWriter& out) const {
    for (const std::uint16_t entry : entries_)
        out.u16(entry);
}

void CharacterBlocks::openBlock() {
    starts_.push_back(starts_.back());
}

void CharacterBlocks::append(Big5Char character, bool marked) {
    if (entries_.size() == UINT16_MAX)
        throw std::length_error("too many characters for a code table");
    entries_.push_back(
        static_cast<std::uint16_t>(ordinalField.with(character.ordinal()) | markField.with(marked)));
    ++starts_.back();
}

Big5Char CharacterBlocks::at(int block, int position) const {
    const auto entries = entriesOf(block);
    return position >= 0 && position < std::ssize(entries) ? characterIn(entries[position]) : Big5Char{};
}

bool CharacterBlocks::isMarked(int block, int position) const {
    return markField.isSetIn(entriesOf(block)[position]);
}

int CharacterBlocks::positionOf(int block, Big5Char character) const {
    if (!character.isValid())
        return -1;
    const auto entries = entriesOf(block);
    const auto found = std::ranges::find(entries, static_cast<unsigned>(character.ordinal()),
                                         [](std::uint16_t entry) { return ordinalField.of(entry); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

std::vector<Big5Char> CharacterBlocks::slice(int block, int skip, int max) const {
    std::vector<Big5Char> characters;
    for (int i = skip; i >= 0 && i < size(block) && i - skip < max; ++i)
        characters.push_back(at(block, i));
    return characters;
}

Big5Char CharacterBlocks::next(int block, Big5Char current, int limit) const {
    const int position = positionOf(block, current);
    if (position < 0 || position >= cycledCharacters)
        return {};
    return at(block, position + 1 < std::min(size(block), limit) ? position + 1 : 0);
}

std::span<const std::uint16_t> CharacterBlocks::entriesOf(int block) const {
    if (block < 0 || block + 1 >= std::ssize(starts_))
        return {};
    return {entries_.data() + starts_[block], entries_.data() + starts_[block + 1]};
}

} // namespace kavel::engine
