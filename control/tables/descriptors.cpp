// How each kind of table is read.
#include "control/tables/descriptors.h"

#include "support/formats/udd_file.h"

namespace kavel {

std::string KeyFileTable::tableFile() const {
    return isBig5Ext() ? layout_.extensionFileName : layout_.fileName;
}

TableStatus KeyFileTable::decode(ByteView file, std::vector<TableEntry>& entries) const {
    // Bytes short of a whole record at the end are no record, and are left out.
    std::optional<KeyTable> table =
        KeyTable::parse(file.first(file.size() - file.size() % layout_.recordSize), layout_);
    if (!table)
        return TableStatus::damaged;
    entries.reserve(table->records.size());
    for (const KeyRecord& record : table->records)
        entries.push_back({normalised(record.keys), record.character.text(), record.order});
    return TableStatus::loaded;
}

std::string KeyFileTable::normalised(std::string_view keys) const {
    return &layout_ == &cangjieTableLayout ? toUpperAscii(keys) : toLowerAscii(keys);
}

std::size_t UddTable::maxKeys() const {
    return UddEntry::maxKeySize;
}

Big5Char UddTable::itemCode(int n) const {
    const TableEntry* entry = item(n);
    return entry && !entry->text.empty() ? Big5Char::at(entry->text) : noItem;
}

TableStatus UddTable::decode(ByteView file, std::vector<TableEntry>& entries) const {
    std::optional<UddFile> phrases = UddFile::parse(file);
    if (!phrases)
        return UddFile::versionOf(file) == UddVersion::v1 ? TableStatus::oldUdd : TableStatus::invalidUdd;
    entries.reserve(phrases->entries.size());
    for (UddEntry& entry : phrases->entries)
        entries.push_back({std::move(entry.key), std::move(entry.phrase)});
    return TableStatus::loaded;
}

} // namespace kavel
