// Loading, indexing and searching a code table.
#include "control/tables/code_table.h"

#include "support/io/file.h"
#include "support/io/path.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::string_view wildcards = "?*~";
constexpr char oneKeyWildcard = '?';

std::string_view withoutTrailingBlanks(std::string_view keys) {
    return keys.substr(0, keys.find_last_not_of(' ') + 1);
}

bool isFullPath(std::string_view path) {
    return path.find(':') == 1 || path.starts_with(pathSeparator);
}

} // namespace

std::string tableStatusText(TableStatus status, std::string_view path) {
    const std::string name = "（" + std::string(path) + "）";
    switch (status) {
    case TableStatus::missing:
        return "找不到" + name + "\n";
    case TableStatus::damaged:
        return "檔案已損毀" + name + "\n";
    case TableStatus::oldUdd:
        return "您使用的是 1.0 版的 UDD 檔" + name + "，請用選單的「片語編輯」轉成 2.0 版";
    case TableStatus::invalidUdd:
        return "不合法的 UDD 檔" + name + "，請用選單的「片語編輯」重新開始，或以「資料還原」取回備份";
    default:
        return {};
    }
}

std::string tblDATA::pathIn(std::string_view folder) const {
    return isFullPath(tableFile()) ? tableFile() : joinPath(folder, tableFile());
}

TableStatus tblDATA::load(std::string_view folder) {
    std::vector<TableEntry> entries;
    const std::optional<Bytes> file = readFile(pathIn(folder));
    const TableStatus status = file ? decode(*file, entries) : TableStatus::missing;
    assign(std::move(entries));
    return status;
}

void tblDATA::assign(std::vector<TableEntry> entries) {
    entries_ = std::move(entries);
    firstIndex_ = {};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Range& range = firstIndex_[static_cast<std::uint8_t>(entries_[i].keys[0])];
        range = {range.end == 0 ? i : range.begin, i + 1};
    }
}

std::optional<std::string> tblDATA::findKeys(Big5Char character) const {
    const TableEntry* usual = nullptr;
    for (const TableEntry& entry : entries_) {
        if (entry.text.size() == 2 && Big5Char::at(entry.text) == character &&
            (!usual || static_cast<signed char>(entry.order) > static_cast<signed char>(usual->order)))
            usual = &entry;
    }
    return usual ? std::optional(usual->keys) : std::nullopt;
}

bool hasSearchWildcard(std::string_view keys) {
    return keys.find_first_of(wildcards) != std::string_view::npos;
}

void tblBase::assign(std::vector<TableEntry> entries) {
    clear();
    tblDATA::assign(std::move(entries));
}

template <typename Test>
int tblBase::collect(Range range, int max, Test matches) {
    clear();
    max = max > 0 ? std::min(max, maxMatches) : maxMatches;
    for (std::size_t i = range.begin; i < range.end && count() < max; ++i) {
        if (matches(std::string_view(entries()[i].keys)))
            items_.push_back(static_cast<int>(i));
    }
    return count();
}

tblDATA::Range tblBase::rangeFor(std::string_view pattern) const {
    if (pattern.empty())
        return {};
    return hasSearchWildcard(pattern.substr(0, 1)) ? Range{0, entries().size()} : rangeOf(pattern.front());
}

int tblBase::lookup(std::string_view keys, Match match) {
    search(keys);
    return refine(keys) == 0 && match == Match::exactOrPrefix ? search(keys) : count();
}

int tblBase::search(std::string_view keys) {
    const std::size_t wildcard = keys.find_first_of(wildcards);
    if (wildcard == std::string_view::npos)
        return prefixSearch(keys);
    return keys[wildcard] == oneKeyWildcard ? questionSearch(keys) : starSearch(keys);
}

int tblBase::prefixSearch(std::string_view keys, int max) {
    const std::string start = normalised(withoutTrailingBlanks(keys));
    const bool isWhole = keys.ends_with(' ');
    return collect(rangeFor(start), max,
                   [&](std::string_view own) { return isWhole ? own == start : own.starts_with(start); });
}

int tblBase::questionSearch(std::string_view keys, int max) {
    const std::string pattern = normalised(withoutTrailingBlanks(keys));
    return collect(rangeFor(pattern), max, [&](std::string_view own) {
        return std::ranges::equal(
            pattern, own, [](char wanted, char key) { return wanted == oneKeyWildcard || wanted == key; });
    });
}

int tblBase::starSearch(std::string_view keys, int max) {
    const std::string pattern = normalised(withoutTrailingBlanks(keys));
    if (!hasSearchWildcard(pattern))
        return prefixSearch(pattern + ' ', max);
    const std::string head = pattern.substr(0, pattern.find_first_of(wildcards));
    const std::string tail = pattern.substr(pattern.find_last_of(wildcards) + 1);
    // A last key is never the first one too.
    const std::size_t minSize = tail.empty() ? 0 : std::max<std::size_t>(head.size(), 1) + tail.size();
    return collect(rangeFor(pattern), max, [&](std::string_view own) {
        return own.size() >= minSize && own.starts_with(head) && own.ends_with(tail);
    });
}

int tblBase::refine(std::string_view keys) {
    if (!hasSearchWildcard(keys)) {
        const std::string wanted = normalised(withoutTrailingBlanks(keys));
        std::erase_if(items_, [&](int index) { return entries()[index].keys != wanted; });
    }
    return count();
}

std::vector<Big5Char> tblBase::lookupCodes(std::string_view keys, int max) {
    std::vector<Big5Char> codes(starSearch(keys, max));
    for (int n = 0; n < count(); ++n)
        codes[n] = itemCode(n);
    return codes;
}

const TableEntry* tblBase::item(int n) const {
    return n >= 0 && n < count() ? &entries()[items_[n]] : nullptr;
}

Big5Char tblBase::itemCode(int n) const {
    const TableEntry* entry = item(n);
    return entry && (isBig5Ext() || isLeadByte(entry->text[0])) ? Big5Char::at(entry->text) : noItem;
}

} // namespace kavel
