// One line of a .DIC file, which lists changes to the user's words, or of a dump of those words:
// `詞彙 ㄘˊ ㄏㄨㄟˋ`, with `-` in front for a deletion and `%` for a suppressed word.
#pragma once

#include "support/text/big5.h"

#include <string>
#include <string_view>

namespace kavel {

inline constexpr char dicFileExtension[] = ".DIC";

// Any two bytes that stay one character in a line of text, the user-defined ones included.
constexpr bool isWordCharacter(Big5Char character) {
    return isLeadByte(static_cast<char>(character.lead)) && character.trail > ' ';
}

bool isFullWidthWord(std::string_view text);

// It refers to the texts that it was made of.
struct DicLine {
    std::string_view word;
    std::string_view spelling; // Zhuyin syllables; empty for the shape-code engine
    bool deletes = false;
    bool suppresses = false;

    // The word is whatever stands before the first blank: it has not been checked.
    static DicLine parse(std::string_view line);

    // Both are without a line end. The engines write columns, in which a deletion stands out.
    std::string text() const;
    std::string inColumns() const;
};

} // namespace kavel
