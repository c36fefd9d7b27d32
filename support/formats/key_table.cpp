// Reader and writer of the key tables.
#include "support/formats/key_table.h"

#include "support/formats/scramble.h"
#include "support/text/zhuyin_keys.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

std::size_t spareSize(const KeyTableLayout& layout) {
    return layout.recordSize - layout.keySize - sizeof(Big5Char) - sizeof(KeyRecord::order) - lineEnd.size();
}

} // namespace

std::optional<KeyTable> KeyTable::parse(ByteView bytes, const KeyTableLayout& layout) {
    if (bytes.size() % layout.recordSize != 0)
        return std::nullopt;
    const Bytes plain = scrambled(bytes);
    ByteReader in(plain);
    KeyTable table{layout, std::vector<KeyRecord>(bytes.size() / layout.recordSize)};
    for (KeyRecord& record : table.records) {
        const std::string_view keys = textInField(in.text(layout.keySize).data(), layout.keySize);
        record.keys = keys.substr(0, keys.find_last_not_of(' ') + 1);
        record.character = Big5Char::fromMemoryOrder(in.u16());
        record.order = static_cast<char>(in.u8());
        std::ranges::copy(in.text(spareSize(layout)), record.spare.begin());
        in.bytes(lineEnd.size());
    }
    return table;
}

Bytes KeyTable::serialize() const {
    ByteWriter out;
    for (const KeyRecord& record : records) {
        std::string keys = record.keys;
        keys.resize(layout.keySize, ' ');
        out.text(keys);
        out.u16(record.character.memoryOrder());
        out.u8(record.order);
        out.text({record.spare.data(), spareSize(layout)});
        out.text(lineEnd);
    }
    return scrambled(out.take());
}

bool KeyTable::keysBefore(std::string_view a, std::string_view b) const {
    if (!layout.sortedByZhuyin)
        return a < b;
    return std::ranges::lexicographical_compare(a, b, {}, stdkey2PhStrc, stdkey2PhStrc);
}

void KeyTable::sort() {
    std::ranges::stable_sort(records, [&](auto& a, auto& b) { return keysBefore(a.keys, b.keys); });
}

} // namespace kavel
