// Where a spoken text is cut, and what is kept of it.
#include "control/voice/pieces.h"

#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::size_t longestPiece = 80;
constexpr std::string_view clauseEnds[] = {"，", "、", "。", "．", "；", "？"};

bool isDigitAt(std::string_view text, std::size_t position) {
    return position < text.size() && text[position] >= '0' && text[position] <= '9';
}

bool isRead(char byte) {
    return (byte >= '0' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '(' || byte == ')' ||
           byte == '$';
}

} // namespace

std::vector<std::string> speechPiecesOf(std::string_view text) {
    std::vector<std::string> pieces;
    bool isPieceOpen = false;
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) {
        const std::string_view character = text.substr(i, charLength(text, i));
        const bool isDecimalPoint = character == "." && isDigitAt(text, i - 1) && isDigitAt(text, i + 1);
        if (character.size() == 1 && !isRead(character[0]) && !isDecimalPoint)
            continue;
        if (!isPieceOpen || pieces.back().size() + character.size() > longestPiece)
            pieces.emplace_back();
        pieces.back() += character;
        isPieceOpen = std::ranges::count(clauseEnds, character) == 0;
    }
    return pieces;
}

} // namespace kavel
