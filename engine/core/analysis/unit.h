// One position of an input line: what the editor put there and what the analysis made of it.
#pragma once

#include "engine/core/tables/word.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavel::engine {

enum class UnitKind : std::uint8_t {
    character, // the analysis chooses a character for one of the unit's codes
    big5Run,   // Big5 characters that were typed as they are
    digitRun,
    letterRun,
    asciiRun,  // any other keys
    wordBreak, // shows nothing, and no word reaches across it
};

struct analysisUnit {
    UnitKind kind = UnitKind::character;
    std::string strokes{}; // the keys that were typed for it; the analysis does not read them

    // A run. Rules see it as one word of the class `bareClass`.
    std::string text{};
    std::string keyBytes{}; // for each byte of the text, the high byte of its key
    std::uint8_t bareClass = 0;

    // A character unit, as the editor sets it.
    std::vector<UnitCode> codes{}; // 1 to maxUnitCodes alternatives, the default first
    Big5Char fixed{};              // the user's own choice, if any
    bool picked = false;           // the user put it there in place of what the line showed
    bool unweighed = false;        // fixed by a choice made while the line did not learn
    bool setApart = false;         // a word break that a pick from the list put in

    // A character unit, as the analysis leaves it.
    Big5Char character{};
    std::array<char, 2> mark{' ', ' '}; // shown under the character: "[--]" over a word of two
    int chosen = 0;                     // which of the codes the character belongs to
    int span = 1;                       // units of the word that starts here; 1 inside a word
    int nameLength = 0;                 // units of a personal name that starts here
    std::uint8_t semantic = 0;          // class of the word that starts here

    bool isCharacter() const { return kind == UnitKind::character; }
    bool isWordBreak() const { return kind == UnitKind::wordBreak; }
    bool holdsKeys() const { return !isCharacter() && kind != UnitKind::big5Run; }
    int charWidth() const { return holdsKeys() ? 1 : 2; }
    UnitCode chosenCode() const { return codes[chosen]; }
    int maxPosLength() const { return std::max(span, nameLength); }

    // The characters of a run, or the units of the word that starts here; 0 for a word break.
    int length() const {
        if (isCharacter())
            return span;
        return static_cast<int>(kind == UnitKind::big5Run ? text.size() / 2 : text.size());
    }
    std::string shownText() const { return isCharacter() ? character.text() : text; }
};

// Spreads the marks over the first of the units, two bytes to each.
inline void setMarks(std::span<analysisUnit> units, std::string_view marks) {
    for (std::size_t i = 0; i < marks.size() / 2; ++i)
        units[i].mark = {marks[2 * i], marks[2 * i + 1]};
}

} // namespace kavel::engine
