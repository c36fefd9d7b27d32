// Keeping the user's words in order.
#include "engine/core/user/user_words.h"

#include <algorithm>
#include <tuple>

namespace kavel::engine {

UserStatus UserWords::add(const SpelledWord& word, WordType type) {
    const std::size_t place = placeOf(type, word.codes);
    if (!isAt(place, type, word.codes)) {
        entries_.insert(entries_.begin() + place, {type, word.codes, word.length, {word.chars}});
        return UserStatus::done;
    }
    std::vector<WordChars>& words = entries_[place].words;
    if (words.size() == maxWordsOfEntry || std::ranges::count(words, word.chars) != 0)
        return UserStatus::alreadyThere;
    words.push_back(word.chars);
    return UserStatus::done;
}

UserStatus UserWords::remove(const SpelledWord& word, WordType type) {
    const std::size_t place = placeOf(type, word.codes);
    if (!isAt(place, type, word.codes))
        return UserStatus::noEntry;
    std::vector<WordChars>& words = entries_[place].words;
    const auto found = std::ranges::find(words, word.chars);
    if (found == words.end())
        return UserStatus::notInEntry;
    *found = words.back();
    words.pop_back();
    if (words.empty())
        entries_.erase(entries_.begin() + place);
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
