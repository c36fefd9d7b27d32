#include "engine/core/analysis/names.h"

namespace kavel::engine {
namespace {

constexpr std::size_t longestGivenName = 2;
constexpr std::string_view nameOpening = "[人";
constexpr std::string_view nameClosing = "名]";

bool wears(const analysisUnit& unit, char mark) {
    return unit.isCharacter() && unit.mark[0] == mark;
}

bool mayBeGivenName(const analysisUnit& unit) {
    return wears(unit, namePartMark) || (unit.fixed && wears(unit, ' '));
}

// Under two units the closing covers most of the opening, which leaves "[名]".
std::string markNameField(std::size_t units) {
    std::string marks(2 * units, ' ');
    marks.replace(0, nameOpening.size(), nameOpening);
    marks.replace(marks.size() - nameClosing.size(), nameClosing.size(), nameClosing);
    return marks;
}

} // namespace

void markName(std::span<analysisUnit> sentence) {
    while (!sentence.empty()) {
        std::size_t surname = 0;
        while (surname < sentence.size() && wears(sentence[surname], nameStartMark))
            ++surname;
        std::size_t length = surname;
        while (surname > 0 && length < std::min(sentence.size(), surname + longestGivenName) &&
               mayBeGivenName(sentence[length]))
            ++length;

        if (length > surname) {
            setMarks(sentence, markNameField(length));
            sentence[0].nameLength = static_cast<int>(length);
        } else {
            length = std::max<std::size_t>(surname, 1);
            if (surname > 0 || wears(sentence[0], namePartMark))
                setMarks(sentence, std::string(2 * length, ' '));
        }
        sentence = sentence.subspan(length);
    }
}

} // namespace kavel::engine
