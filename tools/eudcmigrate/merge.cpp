// The merge works on the run of records that share a new record's keys.
#include "tools/eudcmigrate/merge.h"

#include "support/text/pinyin.h"
#include "support/text/syllables.h"
#include "support/text/zhuyin_keys.h"

#include <algorithm>

namespace kavel::eudc {
namespace {

// Where the keys are not in the table, an empty run at their place.
auto runOf(const KeyTable& table, const std::string& keys) {
    const auto before = [&](const std::string& a, const std::string& b) { return table.keysBefore(a, b); };
    return std::ranges::equal_range(table.records, keys, before, &KeyRecord::keys);
}

} // namespace

Records toPinyinRecords(const Records& zhuyinRecords) {
    Records records;
    for (const KeyRecord& record : zhuyinRecords) {
        if (const Pcode14 syllable = syllableOfKeys(record.keys); isKnownSyllable(syllable))
            records.push_back({pinyinKey(syllable), record.character});
    }
    return records;
}

Records mergeRecords(KeyTable& table, const Records& records) {
    table.sort(); // a table from elsewhere may be in another order
    Records added;
    for (const KeyRecord& record : records) {
        const auto run = runOf(table, record.keys);
        if (std::ranges::find(run, record.character, &KeyRecord::character) != run.end())
            continue;
        table.records.insert(run.end(), record);
        added.push_back(record);
    }
    return added;
}

void addSoundAlikes(fakeB5Tbl& soundAlikes, const KeyTable& zhuyinTable, const Records& records) {
    for (const KeyRecord& record : records) {
        const auto run = runOf(zhuyinTable, record.keys);
        const auto standard = std::ranges::find_if(run, &Big5Char::isIdeograph, &KeyRecord::character);
        if (standard != run.end() && soundAlikes.soundAlikes.size() < maxSoundAlikes)
            soundAlikes.soundAlikes.emplace(record.character, standard->character);
    }
}

} // namespace kavel::eudc
