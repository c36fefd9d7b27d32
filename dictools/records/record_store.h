// The records that an editor works on, in the order of its list.
#pragma once

#include "dictools/records/record.h"

#include <span>

namespace kavel::dictools {

// No change ever leaves the records out of order, adds one twice, or goes beyond the limit. Those
// that come in have been through check().
class RecordStore {
public:
    static constexpr std::size_t maxRecords = 50'000;

    enum class Outcome { done, duplicate, full, notWritten };
    struct Placed {
        Outcome outcome;
        std::size_t position = 0; // of the record, or of its twin
    };

    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    virtual ~RecordStore() = default;

    // What the title bar names.
    virtual const std::string& fileName() const = 0;
    // The record as a line of the list, in columns.
    virtual std::string getText(std::size_t position) const = 0;
    // Brings a record into the form in which it is kept.
    virtual Fault check(Record& record) const = 0;

    std::span<const Record> records() const { return records_; }
    std::size_t recordCount() const { return records_.size(); }
    bool isModified() const { return modified_; }

    Placed add(Record record);
    // Skips duplicates. When it answers `full`, the first records have been taken.
    Outcome addAll(std::vector<Record> records);
    Placed modifyAt(std::size_t position, Record record);
    // The positions ascend.
    Outcome deleteAt(std::span<const std::size_t> positions);

    // Writes nothing unless something has changed. A failure leaves the old file and the changes.
    [[nodiscard]] bool save();

protected:
    // Takes what a file holds, in any order. False when some of it is beyond the limit.
    bool assign(std::vector<Record> records);
    // Keeps the first of each run of neighbours that are alike.
    void dropNeighbours(bool (*alike)(const Record&, const Record&));

private:
    virtual bool precedes(const Record& a, const Record& b) const = 0;
    virtual bool write() = 0;
    // Sees records before they go. False keeps them.
    virtual bool noteDeletions(std::span<const Record>) { return true; }

    auto order() const {
        return [this](const Record& a, const Record& b) { return precedes(a, b); };
    }
    Placed find(const Record& record) const;

    std::vector<Record> records_;
    bool modified_ = false;
};

} // namespace kavel::dictools
