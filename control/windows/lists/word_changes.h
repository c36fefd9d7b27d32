// What the tick beside a word stands for, and what changing it does to the user's dictionary.
#pragma once

#include "engine/include/records.h"

#include <optional>
#include <string_view>

namespace kavel {

// As the user sees it: a built-in word is deleted by adding an entry that suppresses it.
enum class WordEffect { adds, deletes };

struct WordChange {
    enum class Call { addEntry, deleteEntry };

    Call call;
    short kind; // userVocKind or suppressedVocKind
    WordEffect effect;

    constexpr bool operator==(const WordChange&) const = default;
};

enum class WordOrigin { own, builtIn, suppressed };

struct WordState {
    WordOrigin origin;
    bool ticked; // at first
    std::optional<WordChange> whenUnticked;
    std::optional<WordChange> whenTicked;
    // It suppresses a word that the main dictionary does not have, so the entry can go.
    bool isStale = false;
};

// By the bits of `known`.
const WordState& wordStateOf(int knownBits);

inline constexpr unsigned outcomeMs = 500;

// What to tell the user, by the engine's answer.
std::string_view outcomeText(WordEffect effect, int answer);

} // namespace kavel
