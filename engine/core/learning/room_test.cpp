#include "engine/core/learning/room.h"

#include "tests/support/test.h"

#include <algorithm>
#include <optional>
#include <random>

namespace kavel::test {
namespace {

using namespace engine;

// The choice as the list made it when it compared every word with every other.
std::vector<std::size_t> byComparingAll(std::vector<RoomEntry> entries, std::size_t excess) {
    const auto writesWithin = [](const SpelledWord& whole, const SpelledWord& part) {
        for (int at = 0; part.length < whole.length && at + part.length <= whole.length; ++at) {
            bool same = true;
            for (int i = 0; i < part.length && same; ++i)
                same = whole.codes[at + i] == part.codes[i] && whole.chars[at + i] == part.chars[i];
            if (same)
                return true;
        }
        return false;
    };
    const auto overlaps = [](const SpelledWord& first, const SpelledWord& second) {
        for (int shared = std::min(first.length, second.length) - 1; shared >= 2; --shared) {
            bool same = true;
            for (int i = 0; i < shared && same; ++i) {
                const int at = first.length - shared + i;
                same = first.codes[at] == second.codes[i] && first.chars[at] == second.chars[i];
            }
            if (same)
                return true;
        }
        return false;
    };
    const auto holds = [&](const RoomEntry& entry, const RoomEntry& other) {
        return &other != &entry && entry.vote > 0 && other.live && !other.dead && other.vote > 0 &&
               (writesWithin(entry.word, other.word) || overlaps(entry.word, other.word) ||
                overlaps(other.word, entry.word));
    };
    std::vector<std::size_t> heldElsewhere(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (const RoomEntry& other : entries)
            heldElsewhere[i] += holds(entries[i], other);
    }
    std::vector<std::size_t> victims;
    const auto dropped = static_cast<std::size_t>(std::ranges::count_if(entries, &RoomEntry::dead));
    for (; excess > dropped; --excess) {
        std::optional<std::pair<std::size_t, std::size_t>> weakest;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RoomEntry& entry = entries[i];
            if (entry.dead)
                continue;
            const std::size_t votes = std::abs(entry.vote) - (heldElsewhere[i] > 0 ? 1 : 0);
            const auto priority = std::pair(entry.word.length + i + votes * entries.size() / 2, i);
            if (!weakest || priority < *weakest)
                weakest = priority;
        }
        RoomEntry& victim = entries[weakest->second];
        for (std::size_t i = 0; i < entries.size(); ++i)
            heldElsewhere[i] -= !entries[i].dead && holds(entries[i], victim);
        victim.dead = true;
        victims.push_back(weakest->second);
    }
    return victims;
}

SpelledWord wordOf(std::string_view text, std::string_view codes) {
    SpelledWord word;
    for (std::size_t i = 0; i < codes.size(); ++i)
        word.append(static_cast<UnitCode>(codes[i]), Big5Char::at(text, 2 * i));
    return word;
}

} // namespace

TEST_CASE("a word is held by a shorter one within it and by one that shares its ends") {
    struct Case {
        const char* text;
        const char* codes;
        const char* otherText;
        const char* otherCodes;
        int times;
    };
    const Case cases[] = {
        {"一二三", "abc", "二三", "bc", 1},       {"一二三", "abc", "二", "b", 1},
        {"一二三", "abc", "二三", "bd", 0},       {"一二三", "abc", "一二三", "abc", 0},
        {"一二三", "abc", "二三四", "bcd", 1},    {"一二三四", "abcd", "二三四五", "bcde", 1},
        {"二三四", "bcd", "一二三", "abc", 1},    {"一二三", "abc", "三四五", "cde", 0},
        {"一二一二", "abab", "一二一", "aba", 2}, {"一二三", "abc", "一二三四", "abcd", 0},
    };
    for (const Case& each : cases) {
        CAPTURE(each.text);
        CAPTURE(each.otherText);
        const RoomEntry entry{wordOf(each.text, each.codes), 1, true};
        RoomEntry other{wordOf(each.otherText, each.otherCodes), 2, true};
        CHECK(timesHeld(entry, other) == each.times);
        other.vote = -1;
        CHECK(timesHeld(entry, other) == 0);
    }
}

TEST_CASE("a full list makes room as it did when it compared every word with every other") {
    std::mt19937 random(22);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    // Few characters and sounds, so that words hold each other often, and in several ways.
    const char* characters = "一二三";
    for (int list = 0; list < 300; ++list) {
        std::vector<RoomEntry> entries(pick(1, 60));
        for (RoomEntry& entry : entries) {
            for (int i = pick(1, maxWordLength); i > 0; --i) {
                const int which = pick(0, 2);
                entry.word.append(static_cast<UnitCode>(pick(1, 2)), Big5Char::at(characters, 2 * which));
            }
            entry.vote = pick(-3, 5);
            entry.live = pick(0, 5) > 0;
            entry.dead = pick(0, 9) == 0;
        }
        const auto excess = static_cast<std::size_t>(pick(0, static_cast<int>(entries.size())));
        CAPTURE(list);
        CHECK(makeRoom(entries, excess) == byComparingAll(entries, excess));
    }
}

} // namespace kavel::test
