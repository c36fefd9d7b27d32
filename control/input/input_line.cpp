// The input line's state: what it holds and shows, and how it is emptied.
#include "control/input/input_line.h"

#include "control/input/input_options.h"
#include "control/tables/code_table.h"

namespace kavel {
namespace {

constexpr int caretRoom = 2;

int cellsOf(std::string_view text) {
    return static_cast<int>(text.size());
}

// The double-byte character that ends at `position`, if it is one.
Big5Char charEndingAt(std::string_view text, int position) {
    const std::vector<std::string_view> characters = splitChars(text.substr(0, position));
    return !characters.empty() && characters.back().size() == 2 ? Big5Char::at(characters.back())
                                                                : Big5Char{};
}

} // namespace

bool hasWildcard(std::string_view keys) {
    return keys.find_first_of("~*") != std::string_view::npos;
}

kavelIME::kavelIME(const LineContext& context)
    : engine_(context.engine), host_(context.host), voice_(context.voice), options_(context.options),
      mainTable_(context.mainTable), extTable_(context.extTable) {}

bool kavelIME::isEmpty() const {
    return keys_.empty() && getWholeText().empty();
}

std::string kavelIME::readingText() const {
    return abbrevMode_ || keys_.empty() ? keys_ : deriveReading(keys_);
}

Big5Char kavelIME::charAtCursor() const {
    if (!keys_.empty())
        return {};
    const std::string text = getWholeText();
    const int cursor = engine_.kavelPosFromLeftMost();
    if (cursor >= cellsOf(text))
        return charEndingAt(text, cursor);
    return charLength(text, cursor) == 2 ? Big5Char::at(text, cursor) : Big5Char{};
}

Big5Char kavelIME::charBeforeCursor() const {
    return charEndingAt(getWholeText(), engine_.kavelPosFromLeftMost());
}

LineImage kavelIME::image() const {
    auto [text, marks] = engine_.getKavelBufWhole();
    const std::string reading = readingText();
    const int cursor = engine_.kavelPosFromLeftMost();
    const bool atEnd = cursor >= cellsOf(text);
    const bool wideFocus = atEnd ? options_.chinese : isLeadByte(text[cursor]);
    text.insert(cursor, reading);
    marks.insert(cursor, reading.size(), ' ');
    return {text, marks, cursor + cellsOf(reading), wideFocus ? 2 : 1};
}

int kavelIME::caretCell() const {
    return engine_.kavelPosFromLeftMost() + cellsOf(readingText());
}

int kavelIME::getTextWidth() const {
    return isEmpty() ? 0 : cellsOf(getWholeText()) + cellsOf(readingText()) + caretRoom;
}

int kavelIME::roomIn(int columns) const {
    const int keyCells = static_cast<int>(mainTable_.maxKeys()) * cellsPerKey();
    return columns - keyCells - (inputKind() == InputKind::zhuyin ? caretRoom : 2 * caretRoom);
}

void kavelIME::reset() {
    keys_.clear();
    abbrevMode_ = false;
}

void kavelIME::resetAndRedraw() {
    reset();
    host_.lineChanged();
}

void kavelIME::clearAll() {
    engine_.clearBuffer();
    resetAndRedraw();
}

void kavelIME::dropLastKey() {
    if (!keys_.empty())
        keys_.pop_back();
    if (keys_.empty())
        reset();
    host_.lineChanged();
}

void kavelIME::commitLine() {
    if (!keys_.empty() || isEmpty())
        return;
    engine_.updateKavelBuffer();
    engine_.moveKavelBufToQue();
    clearAll();
    host_.focusMoved();
}

void kavelIME::finishLine() {
    resetAndRedraw();
    commitLine();
}

bool kavelIME::clickToCaret(int cell) {
    if (!host_.isExpert() || !keys_.empty())
        return false;
    const int before = engine_.kavelPosFromLeftMost();
    engine_.locateKavelCursor(cell);
    host_.lineChanged();
    host_.focusMoved();
    return engine_.kavelPosFromLeftMost() != before;
}

void kavelIME::moveCursor(int characters) {
    engine_.moveKavelCursor(characters);
    host_.lineChanged();
    host_.focusMoved();
}

void kavelIME::edited() {
    engine_.updateKavelBuffer();
    host_.lineChanged();
}

bool kavelIME::refuseKey() {
    host_.showMessage(wrongKeyText);
    return false;
}

} // namespace kavel
