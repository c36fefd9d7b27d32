// Adding user-defined characters to a key table, and giving them a voice.
#pragma once

#include "support/formats/big5_tables.h"
#include "support/formats/key_table.h"

#include <vector>

namespace kavel::eudc {

using Records = std::vector<KeyRecord>;

// The same characters under their pinyin keys, less those whose Zhuyin keys spell no syllable.
Records toPinyinRecords(const Records& zhuyinRecords);

// Puts each record behind those with the same keys, unless its character is among them already.
// Returns the records that went in.
Records mergeRecords(KeyTable& table, const Records& records);

inline constexpr std::size_t maxSoundAlikes = 6000;

// Pairs each character that has no sound-alike yet with the commonest standard one of the same keys.
void addSoundAlikes(fakeB5Tbl& soundAlikes, const KeyTable& zhuyinTable, const Records& records);

} // namespace kavel::eudc
