// An input line: the units that the user is composing, and a cursor among them. The translator turns
// them into words; the first words are released, and forgotten, when the line grows too long.
#pragma once

#include "engine/core/analysis/translator.h"
#include "engine/core/line/line_output.h"

#include <optional>

namespace kavel::engine {

// The classes under which the rules see typed text.
struct RunClasses {
    std::uint8_t letters = 0; // Big5 runs too
    std::uint8_t digits = 0;

    std::uint8_t of(UnitKind run) const {
        return run == UnitKind::digitRun ? digits : run == UnitKind::asciiRun ? 0 : letters;
    }
};

// A line takes the user-defined characters too, which no table has.
constexpr bool isDoubleByte(Big5Char character) {
    return isLeadByte(static_cast<char>(character.lead)) && character.trail != 0;
}

// The line as it is shown, with a byte of marks under each byte of text.
struct LineDisplay {
    std::string text;
    std::string marks;
};

struct PlacedWord {
    int unit;
    std::string text;
};

struct DefinedVoc {
    int firstUnit = 0;
    SpelledWord word; // plain text has the code of its kind
    bool holdsPlainText = false;
};

// Positions are bytes of the text shown. The cursor moves by characters and never rests on a word
// break: it stands after it.
class editableTranslator {
public:
    editableTranslator(superBase& base, std::uint16_t flags, RunClasses runClasses, LineOutput output);
    editableTranslator(const editableTranslator&) = delete;
    editableTranslator& operator=(const editableTranslator&) = delete;

    translator& analysis() { return analysis_; }
    LineOutput& output() { return output_; }

    int maxLength() const { return maxLength_; }
    void adjustSize(int bytes);

    // The cursor.
    void proceed(int steps);
    void goHome();
    void goEnd();
    // To the last place that is not beyond the position.
    void locate(int position);

    // Inserting at the cursor. What is no character is refused, and ends a text.
    bool insKey(std::uint16_t key);
    bool insBig5(Big5Char character);
    bool insert(std::string_view text);
    // A character unit with one code or more. The answer is its first candidate. A `fixed` character is
    // the user's own, put in by itself.
    Big5Char insert(std::vector<UnitCode> codes, std::string_view strokes, Big5Char fixed = {});
    void dupCursor();

    // Deleting.
    void reset();
    void delCursor();
    void backDelCursor();

    // The user's corrections. All but toggleDisconnect need a character unit at the focus.
    void stabilize(std::string_view word);
    // Fixes the word as the user's own, as when its characters were typed by their codes, and teaches
    // nothing.
    void stabilizeNoLearn(std::string_view word);
    // Sets the word off with breaks, and leaves the cursor at its start.
    void stabilizeEx(std::string_view word);
    void stableModify(UnitCode code, Big5Char character);
    void toggleDisconnect();

    // These do nothing for a unit that the line lacks.
    void setStrokes(int unit, std::string_view strokes);
    // Looks up the words from that unit on again.
    void regetLink(int first);

    // Releases the whole line, and keeps it.
    void sendAllOut();

    // The unit at the cursor, or the last one that shows something when the cursor is at the end.
    std::optional<int> focusPos() const;
    // These are null at the end, on an empty line, and unless the focus is a character unit.
    const analysisUnit* cursorUnit() const;
    const analysisUnit* focusUnit() const;
    const analysisUnit* focusCharacter() const;

    int getTotal() const { return positionOf(unitCount()); }
    int cursorPosition() const;
    int positionOf(int unit) const;
    std::optional<int> auIndOnOffset(int position) const;
    LineDisplay display() const;
    bool isNumberPreceding() const;

    // The words that cover the focus: the earliest start first, and there the longest.
    std::vector<PlacedWord> getCursorVocs() const;
    // Every word that starts at the focus or up to four units before it.
    std::vector<PlacedWord> getDBallVocs() const;
    // The one to four units that end at the focus, unless the head of the line comes first.
    std::optional<DefinedVoc> getDefinedVoc(int length) const;

private:
    struct Cursor {
        int unit = 0;
        int offset = 0; // characters of a run that lie before the cursor
    };

    int unitCount() const { return analysis_.unitCount(); }
    bool hasUnit(int index) const { return index >= 0 && index < unitCount(); }
    const analysisUnit& at(int index) const { return analysis_.units()[index]; }
    bool isKindAt(int index, UnitKind kind) const { return hasUnit(index) && at(index).kind == kind; }

    void stepRight();
    bool stepLeft();
    void settleCursor();

    void insertIntoRun(UnitKind kind, std::string_view character, char keyByte);
    void insertUnitHere(analysisUnit unit);
    void deleteAu(int index);
    void setBreakHere(bool wanted, bool learns = true);
    void keepWhatTheChoiceLeaves(int length);
    void fixAndLearn(std::string_view word);
    struct TakenBreaks {
        bool before = false;
        bool after = false;
    };
    TakenBreaks takeOutBreaksOfWaitingPick(int length);
    void putBackBreaks(TakenBreaks taken, int length);
    std::vector<int> chosenUnits(int unit, int length) const;
    // Fixes the word from the focus on; `picked` when the user chose it over what the conversion wrote,
    // or put it in by itself.
    void fix(std::string_view word, bool picked);
    // Whether the characters from the unit on are those of the word.
    bool isShown(int unit, std::string_view word) const;

    int sendOutSize();
    void sendOneVocOut();
    void delOverMax();

    LineOutput output_;
    translator analysis_;
    RunClasses runClasses_;
    int maxLength_ = defaultLineLength;
    Cursor cursor_;
};

} // namespace kavel::engine
