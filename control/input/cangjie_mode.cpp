// Cangjie's keys, and its three ways of guessing at a code that is in no table.
#include "control/input/cangjie_mode.h"

#include "control/tables/code_table.h"
#include "support/text/cangjie.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kavel {
namespace {

constexpr int maxNearMatches = 150;

// Radicals that are easily taken for one another stand in one group.
constexpr std::string_view similarGroups[] = {"M",    "Y", "W",   "KO", "PJIFEVNH", "G",
                                              "LQDB", "S", "TCU", "A",  "X",        "R"};

std::string_view innerKeys(std::string_view keys) {
    return keys.substr(1, keys.size() - 2);
}

// Each key is looked for behind the one found before it, so that one key of `among` is not taken twice.
bool occursInOrder(std::string_view keys, std::string_view among) {
    std::size_t from = 0;
    return std::ranges::all_of(keys, [&](char key) {
        const std::size_t found = among.find(key, from);
        from = found + 1;
        return found != std::string_view::npos;
    });
}

} // namespace

std::string similarKeys(char key) {
    std::string ring;
    std::size_t start = 0;
    for (const std::string_view group : similarGroups) {
        if (group.find(key) != std::string_view::npos)
            start = ring.size();
        ring += group;
    }
    return ring.substr(start) + ring.substr(0, start);
}

bool fuzzyCompare(std::string_view a, std::string_view b) {
    if (a.size() > b.size())
        std::swap(a, b);
    if (a.size() <= 2 || b.size() > a.size() + 1)
        return false;
    if (a.size() < b.size())
        return occursInOrder(innerKeys(a), innerKeys(b));
    int differences = 0;
    for (std::size_t i = 1; i + 1 < a.size(); ++i)
        differences += a[i] != b[i];
    return differences <= 1;
}

bool CangjieMode::isFull() const {
    return keys().size() == mainTable().maxKeys();
}

void CangjieMode::reset() {
    kavelIME::reset();
    fullMiss_ = false;
}

Conversion CangjieMode::commitKeys() {
    const Conversion result = kavelIME::commitKeys();
    if (result == Conversion::noMatch && isFull() && std::exchange(fullMiss_, true))
        resetAndRedraw();
    return result;
}

bool CangjieMode::cycleSameKeys() {
    if (!keys().empty() || isEmpty())
        return false;
    std::vector<Big5Char> sameKeys;
    for (const Candidate& candidate : findInTables(focusKeys(), Finished::yes))
        sameKeys.push_back(candidate.character);
    if (sameKeys.size() < 2)
        return false;
    engine_.setKavelCyclicChar(sameKeys, 0);
    edited();
    host_.focusMoved();
    return true;
}

bool CangjieMode::handleOtherKey(Keystroke key) {
    if (isFull() && fullMiss_) {
        resetAndRedraw();
        return true;
    }
    fullMiss_ = false;
    return onCodeKey(key);
}

bool CangjieMode::lookupKeys(std::string_view keys) {
    // An expert pad takes any radical: a slip shows only in the finished code, and is put right then.
    if (host_.isExpert() && !hasSearchWildcard(keys))
        return std::isalpha(keys.back()) != 0;
    return kavelIME::lookupKeys(keys);
}

std::string CangjieMode::deriveReading(std::string_view keys) const {
    return keysToCodes(mapKeys(keys));
}

std::string CangjieMode::focusKeys() const {
    const std::string typed = kavelIME::focusKeys();
    return typed.empty() ? mainTable().findKeys(charAtCursor()).value_or("") : typed;
}

std::optional<std::string> CangjieMode::lookupFallback(std::string_view keys) {
    if (hasSearchWildcard(keys))
        return std::nullopt;
    const std::string typed = mapKeys(keys);
    if (typed.size() <= 2)
        return completed(typed);
    const std::optional<std::string> near = commonestNearCode(typed);
    return near ? near : withSimilarKey(typed);
}

// The first and the last radical are the ones that people get right.
std::optional<std::string> CangjieMode::commonestNearCode(const std::string& keys) {
    tblBase& table = mainTable();
    const int count = table.starSearch(std::string{keys.front(), '?', keys.back()}, maxNearMatches);
    std::optional<std::string> best;
    int bestRank = 0;
    for (int i = 0; i < count; ++i) {
        const TableEntry& entry = *table.item(i);
        if (entry.isExcluded() || !fuzzyCompare(keys, entry.keys))
            continue;
        const int rank = engine_.getBig5Freq(table.itemCode(i));
        if (!best || rank < bestRank) {
            best = entry.keys;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<std::string> CangjieMode::withSimilarKey(const std::string& keys) {
    for (std::size_t place = keys.size() - 1; place-- > 0;) {
        std::string changed = keys;
        for (const char similar : similarKeys(keys[place])) {
            changed[place] = similar;
            if (mainTable().lookup(changed, Match::exact) != 0)
                return changed;
        }
    }
    return std::nullopt;
}

// One or two keys stand for the first code that begins so. The codes under 難 and 重 are long and
// little known, so there the last key may be the code's last.
std::optional<std::string> CangjieMode::completed(const std::string& keys) {
    tblBase& table = mainTable();
    if (table.prefixSearch(keys, 1) == 0 && (keys.starts_with('X') || keys.starts_with('Z')))
        table.starSearch(std::string{keys.front(), '~', keys.back()}, 1);
    return table.count() != 0 ? std::optional(table.item(0)->keys) : std::nullopt;
}

} // namespace kavel
