// The user's phrase file while it is edited.
#pragma once

#include "dictools/records/record_store.h"
#include "support/formats/udd_file.h"

namespace kavel::dictools {

class uddBase : public RecordStore {
public:
    enum class Loaded { whole, cutAtLimit, missing, unreadable, oldVersion, badFile };

    explicit uddBase(std::string path) : path_(std::move(path)) {}

    // Creates an empty file where there is none.
    Loaded load();
    // Rewrites a version 1.0 file as 2.0, and keeps the old one as its backup.
    [[nodiscard]] bool convertOldFile() const;

    // Adds those of the records that pass check().
    Outcome import(std::vector<Record> records);
    // Of neighbours under one key that differ only in the case of letters, the first stays.
    void dedupe();

    const std::string& fileName() const override { return path_; }
    std::string getText(std::size_t position) const override;
    // A key is kept as the lower-case keys that are typed, even when it was given by their symbols.
    // A long phrase is cut.
    Fault check(Record& record) const override;

private:
    // A blank for a character that is on no key.
    virtual std::string keyOf(std::string_view symbol) const = 0;

    bool precedes(const Record& a, const Record& b) const override;
    bool write() override;

    Fault checkKey(std::string& key) const;
    std::string displayToKeys(std::string_view symbols) const;
    bool replaceWith(const UddFile& file) const;

    std::string path_;
};

class cjUddBase final : public uddBase {
public:
    using uddBase::uddBase;

private:
    std::string keyOf(std::string_view symbol) const override;
};

class phUddBase final : public uddBase {
public:
    using uddBase::uddBase;

private:
    std::string keyOf(std::string_view symbol) const override;
};

// The records of a phrase file to import, of version 1.0 or 2.0; nothing for any other file.
std::optional<std::vector<Record>> readUddRecords(ByteView bytes);

} // namespace kavel::dictools
