// Keeping the user's words in order.
#include "engine/core/user/user_words.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kavel::engine {

UserStatus UserWords::add(const SpelledWord& word, WordType type) {
    const std::size_t place = placeOf(type, word.codes);
    if (!isAt(place, type, word.codes)) {
        entries_.insert(entries_.begin() + place, {type, word.codes, word.length, {word.chars}});
        return UserStatus::done;
    }
    return addTo(entries_[place], word.chars);
}

UserStatus UserWords::remove(const SpelledWord& word, WordType type) {
    const std::size_t place = placeOf(type, word.codes);
    if (!isAt(place, type, word.codes))
        return UserStatus::noEntry;
    const UserStatus status = removeFrom(entries_[place], word.chars);
    if (entries_[place].words.empty())
        entries_.erase(entries_.begin() + place);
    return status;
}

std::size_t UserWords::apply(std::span<const WordChange> changes) {
    if (entries_.empty() && std::ranges::none_of(changes, &WordChange::deletes))
        return build(changes);
    // A vector takes each new entry in time that grows with its size; a map does not.
    std::map<std::pair<WordType, WordCodes>, Entry> byKey;
    for (Entry& entry : entries_)
        byKey.emplace_hint(byKey.end(), std::pair(entry.type, entry.codes), std::move(entry));
    std::size_t done = 0;
    for (const auto& [word, type, deletes] : changes) {
        const auto found = byKey.find({type, word.codes});
        UserStatus status = UserStatus::done;
        if (found == byKey.end() && !deletes)
            byKey.emplace(std::pair(type, word.codes), Entry{type, word.codes, word.length, {word.chars}});
        else if (found == byKey.end())
            status = UserStatus::noEntry;
        else if (!deletes)
            status = addTo(found->second, word.chars);
        else if (status = removeFrom(found->second, word.chars); found->second.words.empty())
            byKey.erase(found);
        done += status == UserStatus::done;
    }
    entries_.clear();
    entries_.reserve(byKey.size());
    for (auto& [key, entry] : byKey)
        entries_.push_back(std::move(entry));
    return done;
}

// Words that are only added, as a .UDB holds them, take the quicker road of a sort.
std::size_t UserWords::build(std::span<const WordChange> changes) {
    std::vector<const WordChange*> sorted;
    for (const WordChange& change : changes)
        sorted.push_back(&change);
    std::ranges::stable_sort(
        sorted, {}, [](const WordChange* change) { return std::tie(change->type, change->word.codes); });
    std::size_t done = 0;
    for (const WordChange* change : sorted) {
        const SpelledWord& word = change->word;
        if (entries_.empty() || !isAt(entries_.size() - 1, change->type, word.codes)) {
            entries_.push_back({change->type, word.codes, word.length, {word.chars}});
            ++done;
        } else {
            done += addTo(entries_.back(), word.chars) == UserStatus::done;
        }
    }
    return done;
}

UserStatus UserWords::addTo(Entry& entry, const WordChars& chars) {
    std::vector<WordChars>& words = entry.words;
    if (words.size() == maxWordsOfEntry || std::ranges::count(words, chars) != 0)
        return UserStatus::alreadyThere;
    words.push_back(chars);
    return UserStatus::done;
}

UserStatus UserWords::removeFrom(Entry& entry, const WordChars& chars) {
    std::vector<WordChars>& words = entry.words;
    const auto found = std::ranges::find(words, chars);
    if (found == words.end())
        return UserStatus::notInEntry;
    *found = words.back();
    words.pop_back();
    return UserStatus::done;
}

bool UserWords::contains(const SpelledWord& word, WordType type) const {
    const std::size_t place = placeOf(type, word.codes);
    return isAt(place, type, word.codes) && std::ranges::count(entries_[place].words, word.chars) != 0;
}

std::span<const UserWords::Entry> UserWords::entriesBeginningWith(std::uint16_t code, WordType type) const {
    return std::ranges::equal_range(entries_, std::pair(type, code), {},
                                    [](const Entry& entry) { return std::pair(entry.type, entry.codes[0]); });
}

std::size_t UserWords::placeOf(WordType type, const WordCodes& codes) const {
    const auto isBefore = [&](const Entry& entry) {
        return std::tie(entry.type, entry.codes) < std::tie(type, codes);
    };
    return std::ranges::partition_point(entries_, isBefore) - entries_.begin();
}

bool UserWords::isAt(std::size_t place, WordType type, const WordCodes& codes) const {
    return place < entries_.size() && entries_[place].type == type && entries_[place].codes == codes;
}

} // namespace kavel::engine
