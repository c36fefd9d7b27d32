// Reading a line: its text and marks, its focus, and the words that could stand there.
#include "engine/core/line/editable_translator.h"

namespace kavel::engine {
namespace {

int shownBytes(const analysisUnit& unit) {
    return unit.isCharacter() ? unit.charWidth() : static_cast<int>(unit.text.size());
}

// Big5 that was typed as it is stands out from converted text by "<-->".
std::string markAbbrev(std::size_t bytes) {
    return '<' + std::string(bytes - 2, '-') + '>';
}

std::string marksOf(const analysisUnit& unit) {
    if (unit.isCharacter())
        return {unit.mark.begin(), unit.mark.end()};
    return unit.kind == UnitKind::big5Run ? markAbbrev(unit.text.size()) : std::string(unit.text.size(), ' ');
}

void addWords(std::vector<PlacedWord>& words, int unit, const Candidates& found) {
    for (const vocaIndexInfo& candidate : found)
        words.push_back({unit, candidate.word.text()});
}

} // namespace

std::optional<int> editableTranslator::focusPos() const {
    for (int unit = std::min(cursor_.unit, unitCount() - 1); unit >= 0; --unit) {
        if (!at(unit).isWordBreak())
            return unit;
    }
    return std::nullopt;
}

const analysisUnit* editableTranslator::cursorUnit() const {
    return hasUnit(cursor_.unit) ? &at(cursor_.unit) : nullptr;
}

const analysisUnit* editableTranslator::focusUnit() const {
    const std::optional<int> focus = focusPos();
    return focus ? &at(*focus) : nullptr;
}

const analysisUnit* editableTranslator::focusCharacter() const {
    const analysisUnit* focus = focusUnit();
    return focus && focus->isCharacter() ? focus : nullptr;
}

int editableTranslator::positionOf(int unit) const {
    int position = 0;
    for (const analysisUnit& before : analysis_.units().first(unit))
        position += shownBytes(before);
    return position;
}

int editableTranslator::cursorPosition() const {
    const analysisUnit* unit = cursorUnit();
    return positionOf(cursor_.unit) + (unit ? cursor_.offset * unit->charWidth() : 0);
}

std::optional<int> editableTranslator::auIndOnOffset(int position) const {
    for (int unit = 0; unit < unitCount(); ++unit) {
        position -= shownBytes(at(unit));
        if (position < 0)
            return unit;
    }
    return std::nullopt;
}

LineDisplay editableTranslator::display() const {
    LineDisplay shown;
    for (const analysisUnit& unit : analysis_.units()) {
        shown.text += unit.shownText();
        shown.marks += marksOf(unit);
    }
    return shown;
}

bool editableTranslator::isNumberPreceding() const {
    return isKindAt(cursor_.unit - 1, UnitKind::digitRun);
}

std::vector<PlacedWord> editableTranslator::getCursorVocs() const {
    if (!focusCharacter())
        return {};
    const int focus = *focusPos();
    int start = focus;
    while (focus - start + 1 < maxVocLength && isKindAt(start - 1, UnitKind::character))
        --start;

    std::vector<PlacedWord> words;
    for (; start <= focus; ++start) {
        const int shortest = std::max(focus - start + 1, 2);
        for (int length = maxVocLength; length >= shortest; --length)
            addWords(words, start, analysis_.getLinkedVocs(start, length));
    }
    return words;
}

std::vector<PlacedWord> editableTranslator::getDBallVocs() const {
    std::vector<PlacedWord> words;
    const int focus = focusPos().value_or(-1);
    for (int start = focus - maxVocLength; start <= focus; ++start) {
        if (isKindAt(start, UnitKind::character))
            addWords(words, start, analysis_.getAllVocLink(start));
    }
    return words;
}

std::optional<DefinedVoc> editableTranslator::getDefinedVoc(int length) const {
    if (length < 1 || length > maxVocLength)
        return std::nullopt;
    DefinedVoc found{.word = {.length = static_cast<std::uint8_t>(length)}};
    for (int unit = focusPos().value_or(-1); length > 0; --unit) {
        if (!hasUnit(unit))
            return std::nullopt;
        const analysisUnit& here = at(unit);
        if (here.isWordBreak())
            continue;
        --length;
        found.firstUnit = unit;
        found.word.codes[length] = static_cast<UnitCode>(publicCodeOf(here));
        // Plain text shows its first two bytes, or its one byte and a blank.
        found.word.chars[length] = here.isCharacter() ? here.character : Big5Char::at(here.text + ' ');
        found.holdsPlainText |= !here.isCharacter();
    }
    return found;
}

} // namespace kavel::engine
