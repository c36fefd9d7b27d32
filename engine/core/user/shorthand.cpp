// The index of shorthand keys, and searching it.
#include "engine/core/user/shorthand.h"

#include "support/text/zhuyin_keys.h"

#include <algorithm>
#include <tuple>

namespace kavel::engine {
namespace {

bool lcmpPhrase(std::string_view pattern, std::string_view key) {
    while (!pattern.empty() && pattern.front() != '*') {
        const std::string_view wanted = pattern.substr(0, charLength(pattern));
        const std::string_view found = key.substr(0, charLength(key));
        if (found.empty() || (wanted != "?" && wanted != found))
            return false;
        pattern.remove_prefix(wanted.size());
        key.remove_prefix(found.size());
    }
    return !pattern.empty() || key.empty();
}

} // namespace

int zhuyinSymbolNumber(Big5Char character) {
    const int number = character.isValid() ? character.ordinal() - "ㄅ"_b5.ordinal() + 1 : 0;
    return number >= 1 && number <= static_cast<int>(keyOrderSize) ? number : 0;
}

char layoutKeyOf(int symbolNumber, std::string_view layoutKeys) {
    const bool hasKey = symbolNumber >= 1 && symbolNumber <= std::ssize(layoutKeys);
    return hasKey && layoutKeys[symbolNumber - 1] != '\0' ? layoutKeys[symbolNumber - 1] : ' ';
}

ShorthandIndex::ShorthandIndex(std::vector<Shorthand> entries) {
    for (Shorthand& entry : entries)
        entries_.push_back({toLowerAscii(entry.key), std::move(entry)});
    std::ranges::stable_sort(
        entries_, {}, [](const Entry& entry) { return std::tie(entry.searchKey, entry.shorthand.kind); });
}

const Shorthand* ShorthandIndex::getIndexedPhrase(long position) const {
    return position >= 0 && position < std::ssize(entries_) ? &entries_[position].shorthand : nullptr;
}

std::vector<contPhrZone> ShorthandIndex::key2phrases(std::string_view pattern, std::size_t maxRuns) const {
    const std::string folded = toLowerAscii(pattern);
    std::vector<contPhrZone> runs;
    for (std::int32_t position = 0; position < std::ssize(entries_); ++position) {
        if (!lcmpPhrase(folded, entries_[position].searchKey))
            continue;
        if (!runs.empty() && runs.back().first + runs.back().count == position)
            ++runs.back().count;
        else if (runs.size() < maxRuns)
            runs.push_back({position, 1});
        else
            break;
    }
    return runs;
}

} // namespace kavel::engine
