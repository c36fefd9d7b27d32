// Keeping the records in order.
#include "dictools/records/record_store.h"

#include <algorithm>
#include <set>

namespace kavel::dictools {

RecordStore::Placed RecordStore::find(const Record& record) const {
    const auto place = std::ranges::lower_bound(records_, record, order());
    const bool isThere = place != records_.end() && !precedes(record, *place);
    return {isThere ? Outcome::duplicate : Outcome::done, static_cast<std::size_t>(place - records_.begin())};
}

RecordStore::Placed RecordStore::add(Record record) {
    const Placed place = find(record);
    if (place.outcome != Outcome::done)
        return place;
    if (records_.size() == maxRecords)
        return {Outcome::full};
    records_.insert(records_.begin() + place.position, std::move(record));
    modified_ = true;
    return place;
}

RecordStore::Outcome RecordStore::addAll(std::vector<Record> records) {
    Outcome outcome = Outcome::done;
    std::set<Record, decltype(order())> fresh(order());
    for (Record& record : records) {
        if (find(record).outcome == Outcome::duplicate || fresh.contains(record))
            continue;
        if (records_.size() + fresh.size() == maxRecords) {
            outcome = Outcome::full;
            break;
        }
        fresh.insert(std::move(record));
    }
    const auto firstFresh = records_.insert(records_.end(), fresh.begin(), fresh.end());
    std::ranges::inplace_merge(records_, firstFresh, order());
    modified_ |= !fresh.empty();
    return outcome;
}

RecordStore::Placed RecordStore::modifyAt(std::size_t position, Record record) {
    if (const Placed place = find(record); place.outcome != Outcome::done)
        return place;
    if (const Outcome outcome = deleteAt({&position, 1}); outcome != Outcome::done)
        return {outcome};
    return add(std::move(record));
}

RecordStore::Outcome RecordStore::deleteAt(std::span<const std::size_t> positions) {
    std::vector<Record> leaving;
    std::vector<Record> staying;
    for (std::size_t i = 0; i < records_.size(); ++i)
        (std::ranges::binary_search(positions, i) ? leaving : staying).push_back(records_[i]);
    if (!noteDeletions(leaving))
        return Outcome::notWritten;
    records_ = std::move(staying);
    modified_ |= !leaving.empty();
    return Outcome::done;
}

bool RecordStore::save() {
    modified_ = modified_ && !write();
    return !modified_;
}

bool RecordStore::assign(std::vector<Record> records) {
    const bool fits = records.size() <= maxRecords;
    records_ = std::move(records);
    records_.resize(std::min(records_.size(), maxRecords));
    std::ranges::sort(records_, order());
    modified_ = false;
    return fits;
}

void RecordStore::dropNeighbours(bool (*alike)(const Record&, const Record&)) {
    const auto dropped = std::ranges::unique(records_, alike);
    modified_ |= !dropped.empty();
    records_.erase(dropped.begin(), dropped.end());
}

} // namespace kavel::dictools
