#include "engine/core/learning/room.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace kavel::engine {
namespace {

// The fewest characters that two words share at their ends to be held by each other.
constexpr int leastShared = 2;

bool mayHold(const RoomEntry& entry) {
    return entry.vote > 0;
}

bool mayBeHolder(const RoomEntry& entry) {
    return entry.live && !entry.dead && entry.vote > 0;
}

bool sameRun(const SpelledWord& a, int atA, const SpelledWord& b, int atB, int length) {
    for (int i = 0; i < length; ++i) {
        if (a.codes[atA + i] != b.codes[atB + i] || a.chars[atA + i] != b.chars[atB + i])
            return false;
    }
    return true;
}

// How often the last `length` characters of `first` begin `second`, for every length that leaves
// each a character of its own.
int sharedEnds(const SpelledWord& first, const SpelledWord& second) {
    int times = 0;
    for (int length = leastShared; length < std::min(first.length, second.length); ++length)
        times += sameRun(first, first.length - length, second, 0, length);
    return times;
}

// A run of a word's characters, with their codes, as a key; `kind` tells the uses of a run apart.
std::string runKey(char kind, const SpelledWord& word, int at, int length) {
    std::string key{kind, static_cast<char>(length)};
    for (int i = at; i < at + length; ++i) {
        for (const std::uint16_t value : {word.codes[i], word.chars[i].memoryOrder()}) {
            key += static_cast<char>(value & 0xff);
            key += static_cast<char>(value >> 8);
        }
    }
    return key;
}

constexpr char wholeWord = 'w';
constexpr char wordStart = 's';
constexpr char wordEnd = 'e';

// For every entry, how many ways the live words hold it, as timesHeld counts them; in one pass over
// the list, each word's runs looked up among those of the others.
std::vector<int> heldCounts(std::span<const RoomEntry> entries) {
    std::unordered_map<std::string, int> runs;
    for (const RoomEntry& entry : entries) {
        if (!mayBeHolder(entry))
            continue;
        const SpelledWord& word = entry.word;
        ++runs[runKey(wholeWord, word, 0, word.length)];
        for (int length = leastShared; length < word.length; ++length) {
            ++runs[runKey(wordStart, word, 0, length)];
            ++runs[runKey(wordEnd, word, word.length - length, length)];
        }
    }
    const auto count = [&](const std::string& key) {
        const auto found = runs.find(key);
        return found == runs.end() ? 0 : found->second;
    };

    std::vector<int> held(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RoomEntry& entry = entries[i];
        if (!mayHold(entry))
            continue;
        const SpelledWord& word = entry.word;
        for (int length = 1; length < word.length; ++length) {
            for (int at = 0; at + length <= word.length; ++at)
                held[i] += count(runKey(wholeWord, word, at, length));
        }
        for (int length = leastShared; length < word.length; ++length) {
            held[i] += count(runKey(wordStart, word, word.length - length, length));
            held[i] += count(runKey(wordEnd, word, 0, length));
        }
        // It does not hold itself.
        if (mayBeHolder(entry))
            held[i] -= 2 * sharedEnds(word, word);
    }
    return held;
}

} // namespace

int timesHeld(const RoomEntry& entry, const RoomEntry& other) {
    if (&entry == &other || !mayHold(entry) || !mayBeHolder(other))
        return 0;
    const SpelledWord& whole = entry.word;
    const SpelledWord& part = other.word;
    int times = sharedEnds(whole, part) + sharedEnds(part, whole);
    for (int at = 0; part.length < whole.length && at + part.length <= whole.length; ++at)
        times += sameRun(whole, at, part, 0, part.length);
    return times;
}

std::vector<std::size_t> makeRoom(std::span<const RoomEntry> entries, std::size_t excess) {
    std::vector<bool> gone(entries.size());
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        gone[i] = entries[i].dead;
        dropped += gone[i];
    }
    std::vector<std::size_t> victims;
    if (excess <= dropped)
        return victims;

    std::vector<int> held = heldCounts(entries);
    for (; excess > dropped; --excess) {
        std::optional<std::pair<std::size_t, std::size_t>> weakest;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (gone[i])
                continue;
            const RoomEntry& entry = entries[i];
            const std::size_t votes = std::abs(entry.vote) - (held[i] > 0 ? 1 : 0);
            const auto priority = std::pair(entry.word.length + i + votes * entries.size() / 2, i);
            if (!weakest || priority < *weakest)
                weakest = priority;
        }
        if (!weakest)
            break;
        const std::size_t victim = weakest->second;
        // Each that goes may leave another that it held on its own.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!gone[i])
                held[i] -= timesHeld(entries[i], entries[victim]);
        }
        gone[victim] = true;
        victims.push_back(victim);
    }
    return victims;
}

} // namespace kavel::engine
