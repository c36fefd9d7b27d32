// Readers and writers of the per-character tables.
#include "support/formats/big5_tables.h"

#include "support/formats/scramble.h"

namespace kavel {
namespace {

Big5Char readChar(ByteReader& in) {
    return Big5Char::fromMemoryOrder(in.u16());
}

// The record of a character in a table that is indexed by ordinal, or null.
template <typename Record, typename Char>
const Record* recordOf(const std::vector<Record>& records, Char character) {
    if (!character.isValid() || static_cast<std::size_t>(character.ordinal()) >= records.size())
        return nullptr;
    return &records[character.ordinal()];
}

} // namespace

std::optional<b5Base> b5Base::parse(ByteView bytes) {
    ByteReader in(bytes);
    b5Base table;
    table.records.resize(in.u16());
    for (Record& record : table.records)
        record = {GbChar::fromMemoryOrder(in.u16()), {in.u16()}};
    return in.ok() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes b5Base::serialize() const {
    ByteWriter out;
    out.u16(records.size());
    for (const Record& record : records) {
        out.u16(record.gb.memoryOrder());
        out.u16(record.pcode.value);
    }
    return out.take();
}

Pcode14 b5Base::pcode(Big5Char character) const {
    const Record* record = recordOf(records, character);
    return record ? record->pcode : Pcode14{};
}

std::optional<GbChar> b5Base::getGB(Big5Char character) const {
    const Record* record = recordOf(records, character);
    return record && record->gb.lead != 0 ? std::optional(record->gb) : std::nullopt;
}

std::string b5Base::toGB(std::string_view big5, bool force) const {
    std::string gb;
    for (const std::string_view character : splitChars(big5)) {
        if (const auto code = getGB(Big5Char::at(character)))
            gb += code->text();
        else
            gb += !force && recordOf(records, Big5Char::at(character)) ? "  " : character;
    }
    return gb;
}

std::optional<b5UniTbl> b5UniTbl::parse(ByteView bytes) {
    ByteReader in(bytes);
    const std::uint32_t count = in.u32();
    if (!in.ok() || !in.canRead(count, 4))
        return std::nullopt;
    b5UniTbl table;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Big5Char character = readChar(in);
        const int high = in.u8();
        table.units.emplace_hint(table.units.end(), character, static_cast<char16_t>(high << 8 | in.u8()));
    }
    return table;
}

Bytes b5UniTbl::serialize() const {
    ByteWriter out;
    out.u32(units.size());
    for (const auto& [character, unit] : units) {
        out.u16(character.memoryOrder());
        out.u8(unit >> 8);
        out.u8(unit);
    }
    return out.take();
}

std::optional<char16_t> b5UniTbl::lookup(Big5Char character) const {
    const auto found = units.find(character);
    return found == units.end() ? std::nullopt : std::optional(found->second);
}

std::optional<gbInfTbl> gbInfTbl::parse(ByteView bytes) {
    ByteReader in(bytes);
    gbInfTbl table;
    table.characters.resize(in.u16());
    for (Big5Char& character : table.characters)
        character = readChar(in);
    return in.ok() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes gbInfTbl::serialize() const {
    ByteWriter out;
    out.u16(characters.size());
    for (const Big5Char character : characters)
        out.u16(character.memoryOrder());
    return out.take();
}

std::optional<Big5Char> gbInfTbl::lookup(GbChar character) const {
    const Big5Char* found = recordOf(characters, character);
    return found && *found ? std::optional(*found) : std::nullopt;
}

std::string gbInfTbl::convertText(std::string_view gb) const {
    std::string big5;
    for (const std::string_view character : splitChars(gb)) {
        const auto found = lookup(GbChar::fromMemoryOrder(ByteReader(asBytes(character)).u16()));
        big5 += found ? found->text() : std::string(character);
    }
    return big5;
}

std::optional<phoneticTbl> phoneticTbl::parse(ByteView bytes) {
    const Bytes plain = scrambled(bytes);
    ByteReader in(plain);
    phoneticTbl table;
    while (in.remaining() > 0) {
        const std::uint8_t lead = in.u8();
        if (lead == 0)
            break;
        const Big5Char character{lead, in.u8()};
        const std::string_view field = in.text(textSize);
        table.texts.emplace(character.memoryOrder(), field.substr(0, field.find('\0')));
    }
    return in.ok() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes phoneticTbl::serialize() const {
    ByteWriter out;
    for (const auto& [key, text] : texts) {
        out.u16(key);
        out.field(text, textSize);
    }
    out.zeros(2 + textSize);
    return scrambled(out.take());
}

std::optional<std::string_view> phoneticTbl::lookup(Big5Char character) const {
    const auto found = texts.find(character.memoryOrder());
    return found == texts.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

std::optional<fakeB5Tbl> fakeB5Tbl::parse(ByteView bytes) {
    const Bytes plain = scrambled(bytes);
    ByteReader in(plain);
    fakeB5Tbl table;
    while (in.remaining() > 0) {
        const Big5Char source = readChar(in);
        table.soundAlikes.emplace(source, readChar(in));
    }
    return in.ok() ? std::optional(std::move(table)) : std::nullopt;
}

Bytes fakeB5Tbl::serialize() const {
    ByteWriter out;
    for (const auto& [source, target] : soundAlikes) {
        out.u16(source.memoryOrder());
        out.u16(target.memoryOrder());
    }
    return scrambled(out.take());
}

Big5Char fakeB5Tbl::map(Big5Char character) const {
    const auto found = soundAlikes.find(character);
    return found == soundAlikes.end() ? character : found->second;
}

} // namespace kavel
