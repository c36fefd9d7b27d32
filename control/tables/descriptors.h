// The code table of each input method. A key-mapping window holds one of these too, for findKeys().
#pragma once

#include "control/tables/code_table.h"
#include "support/formats/key_table.h"

namespace kavel {

// A table that lies in a key-table file.
class KeyFileTable : public tblBase {
public:
    std::string tableFile() const override;
    std::size_t maxKeys() const override { return layout_.keySize; }
    bool isBig5Ext() const override { return twin_ == Twin::extension; }

protected:
    enum class Twin { main, extension };
    KeyFileTable(const KeyTableLayout& layout, Twin twin) : layout_(layout), twin_(twin) {}

private:
    TableStatus decode(ByteView file, std::vector<TableEntry>& entries) const override;
    // Letters are found in either case.
    std::string normalised(std::string_view keys) const override;

    const KeyTableLayout& layout_;
    Twin twin_;
};

struct PhTable final : KeyFileTable {
    PhTable() : KeyFileTable(zhuyinTableLayout, Twin::main) {}
};
struct PhExtTable final : KeyFileTable {
    PhExtTable() : KeyFileTable(zhuyinTableLayout, Twin::extension) {}
};
struct PyTable final : KeyFileTable {
    PyTable() : KeyFileTable(pinyinTableLayout, Twin::main) {}
};
struct PyExtTable final : KeyFileTable {
    PyExtTable() : KeyFileTable(pinyinTableLayout, Twin::extension) {}
};
struct CjTable final : KeyFileTable {
    CjTable() : KeyFileTable(cangjieTableLayout, Twin::main) {}
};
struct CjExtTable final : KeyFileTable {
    CjExtTable() : KeyFileTable(cangjieTableLayout, Twin::extension) {}
};

// The user's phrases, by their abbreviations.
class UddTable final : public tblBase {
public:
    // The path is that of getUddName().
    explicit UddTable(std::string path) : path_(std::move(path)) {}

    std::string tableFile() const override { return path_; }
    std::size_t maxKeys() const override;
    // The first two bytes of the phrase, ASCII too.
    Big5Char itemCode(int n) const override;

private:
    TableStatus decode(ByteView file, std::vector<TableEntry>& entries) const override;

    std::string path_;
};

} // namespace kavel
