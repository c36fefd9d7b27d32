// Moving the cursor of a line, inserting, deleting, and releasing what no longer fits.
#include "engine/core/line/editable_translator.h"

namespace kavel::engine {
namespace {

// The high byte of the keys of an inserted text.
constexpr int insertedTextScanCode = 0x1E;

UnitKind kindOfKey(char key) {
    if (key >= '0' && key <= '9')
        return UnitKind::digitRun;
    const bool isLetter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    return isLetter ? UnitKind::letterRun : UnitKind::asciiRun;
}

// How many steps of the cursor lead across the unit.
int stepsAcross(const analysisUnit& unit) {
    return unit.isCharacter() ? 1 : unit.length();
}

void appendRun(analysisUnit& run, const analysisUnit& more) {
    run.text += more.text;
    run.keyBytes += more.keyBytes;
}

void eraseFromRun(analysisUnit& run, std::size_t start, std::size_t bytes = std::string::npos) {
    run.text.erase(start, bytes);
    run.keyBytes.erase(start, bytes);
}

} // namespace

editableTranslator::editableTranslator(superBase& base, std::uint16_t flags, RunClasses runClasses,
                                       LineOutput output)
    : output_(output), analysis_(base, flags, [this] { output_.shareCpuTime(); }), runClasses_(runClasses) {}

void editableTranslator::proceed(int steps) {
    for (; steps > 0; --steps)
        stepRight();
    for (; steps < 0; ++steps)
        stepLeft();
}

void editableTranslator::goHome() {
    cursor_ = {};
    settleCursor();
}

void editableTranslator::goEnd() {
    cursor_ = {unitCount()};
}

void editableTranslator::locate(int position) {
    const std::optional<int> unit = auIndOnOffset(position);
    if (unit)
        cursor_ = {*unit, (position - positionOf(*unit)) / at(*unit).charWidth()};
    else
        goEnd();
}

void editableTranslator::stepRight() {
    if (cursor_.unit < unitCount()) {
        ++cursor_.offset;
        settleCursor();
    }
}

bool editableTranslator::stepLeft() {
    if (cursor_.offset > 0) {
        --cursor_.offset;
        return true;
    }
    for (int unit = cursor_.unit - 1; unit >= 0; --unit) {
        if (!at(unit).isWordBreak()) {
            cursor_ = {unit, stepsAcross(at(unit)) - 1};
            return true;
        }
    }
    return false;
}

// From the far end of a unit, and so from a word break, on to the next character.
void editableTranslator::settleCursor() {
    while (cursor_.unit < unitCount() && cursor_.offset >= stepsAcross(at(cursor_.unit)))
        cursor_ = {cursor_.unit + 1};
}

bool editableTranslator::insKey(std::uint16_t key) {
    const char character = static_cast<char>(key);
    if (character == '\0')
        return false;
    insertIntoRun(kindOfKey(character), {&character, 1}, static_cast<char>(key >> 8));
    return true;
}

bool editableTranslator::insBig5(Big5Char character) {
    if (!isDoubleByte(character))
        return false;
    insertIntoRun(UnitKind::big5Run, character.text(), 0);
    return true;
}

bool editableTranslator::insert(std::string_view text) {
    return std::ranges::all_of(splitChars(text), [&](std::string_view character) {
        return isLeadByte(character[0])
                   ? insBig5(Big5Char::at(character))
                   : insKey(insertedTextScanCode << 8 | static_cast<std::uint8_t>(character[0]));
    });
}

Big5Char editableTranslator::insert(std::vector<UnitCode> codes, std::string_view strokes, Big5Char fixed) {
    insertUnitHere({.codes = std::move(codes), .fixed = fixed, .picked = static_cast<bool>(fixed)});
    setStrokes(cursor_.unit, strokes);
    const Big5Char firstCandidate = at(cursor_.unit).character;
    stepRight();
    delOverMax();
    return firstCandidate;
}

void editableTranslator::dupCursor() {
    const Cursor here = cursor_;
    if (!stepLeft())
        return;
    const analysisUnit unit = at(cursor_.unit);
    const int start = cursor_.offset * unit.charWidth();
    const std::string character = unit.shownText().substr(start, unit.charWidth());
    stabilize(character);
    cursor_ = here;
    if (unit.isCharacter())
        insBig5(unit.character);
    else
        insertIntoRun(unit.kind, character, unit.keyBytes[start]);
}

// Into the run at the cursor, or else the one that ends there, or else a new one.
void editableTranslator::insertIntoRun(UnitKind kind, std::string_view character, char keyByte) {
    if (!isKindAt(cursor_.unit, kind)) {
        if (cursor_.offset == 0 && isKindAt(cursor_.unit - 1, kind))
            cursor_ = {cursor_.unit - 1, at(cursor_.unit - 1).length()};
        else
            insertUnitHere({.kind = kind, .bareClass = runClasses_.of(kind)});
    }
    analysisUnit& run = analysis_.unit(cursor_.unit);
    const std::size_t start = cursor_.offset * character.size();
    run.text.insert(start, character);
    run.keyBytes.insert(start, character.size(), keyByte);
    analysis_.markUpdate(cursor_.unit);
    stepRight();
    delOverMax();
}

// Splits the run that the cursor is in, and leaves the cursor on the new unit.
void editableTranslator::insertUnitHere(analysisUnit unit) {
    if (cursor_.offset > 0) {
        analysisUnit& head = analysis_.unit(cursor_.unit);
        const std::size_t split = cursor_.offset * head.charWidth();
        analysisUnit tail = head;
        eraseFromRun(head, split);
        eraseFromRun(tail, 0, split);
        cursor_ = {cursor_.unit + 1};
        analysis_.insertUnit(cursor_.unit, std::move(tail));
    }
    analysis_.insertUnit(cursor_.unit, std::move(unit));
}

void editableTranslator::reset() {
    analysis_.reset();
    cursor_ = {};
}

void editableTranslator::delCursor() {
    const analysisUnit* unit = cursorUnit();
    if (!unit)
        return;
    if (stepsAcross(*unit) > 1) {
        eraseFromRun(analysis_.unit(cursor_.unit), cursor_.offset * unit->charWidth(), unit->charWidth());
        analysis_.markUpdate(cursor_.unit);
        settleCursor();
    } else {
        deleteAu(cursor_.unit);
    }
    if (getTotal() == 0)
        reset();
}

void editableTranslator::backDelCursor() {
    if (stepLeft())
        delCursor();
}

// The cursor goes to the gap. Two runs of one kind that meet there become one, as do two word breaks.
void editableTranslator::deleteAu(int index) {
    analysis_.eraseUnits(index, 1);
    cursor_ = {index};
    if (hasUnit(index) && !at(index).isCharacter() && isKindAt(index - 1, at(index).kind)) {
        cursor_ = {index - 1, at(index - 1).length()};
        appendRun(analysis_.unit(index - 1), at(index));
        analysis_.eraseUnits(index, 1);
    }
    settleCursor();
}

void editableTranslator::setStrokes(int unit, std::string_view strokes) {
    if (hasUnit(unit))
        analysis_.unit(unit).strokes = strokes.substr(0, strokesSize - 1);
}

void editableTranslator::regetLink(int first) {
    for (int unit = first; hasUnit(unit); ++unit) {
        if (at(unit).isCharacter())
            analysis_.regetLink(unit);
    }
}

void editableTranslator::adjustSize(int bytes) {
    maxLength_ = std::max(bytes, 0);
    delOverMax();
}

void editableTranslator::delOverMax() {
    while (getTotal() > maxLength_)
        sendOneVocOut();
}

// The units of the first word, as an analysis that is up to date has it. A word break leaves with the
// whole word after it: a part that stayed behind would be converted anew.
int editableTranslator::sendOutSize() {
    const int first = at(0).isWordBreak() ? 1 : 0;
    if (!at(first).isCharacter())
        return first + 1;
    if (analysis_.firstDirtyUnit() < first + at(first).span)
        analysis_.translate();
    return std::min(first + at(first).span, unitCount());
}

void editableTranslator::sendOneVocOut() {
    const int count = sendOutSize();
    const std::vector word(analysis_.units().begin(), analysis_.units().begin() + count);
    analysis_.sendOut(count);
    analysis_.dropFromHead(count);
    if (getTotal() == 0)
        reset();
    else if (cursor_.unit < count)
        goHome();
    else
        cursor_.unit -= count;
    output_.sendAuOut(word, hasUnit(0) ? publicCodeOf(at(0)) : endOfLineCode);
}

// As the line shows it once it is up to date: an edit since the last analysis counts.
void editableTranslator::sendAllOut() {
    analysis_.translate();
    analysis_.sendOut(unitCount());
    output_.sendAuOut(std::vector(analysis_.units().begin(), analysis_.units().end()), endOfLineCode);
}

} // namespace kavel::engine
