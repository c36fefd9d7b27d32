// The input-line object: the keys of the character being typed, and the engine's line behind them.
// It sorts every key into its class and drives the engine; a subclass for each input method says what
// a code key means.
#pragma once

#include "control/input/kinds.h"
#include "control/input/line_engine.h"
#include "control/input/line_host.h"

#include <memory>
#include <optional>

namespace kavel {

class Voice;
class tblBase;
struct InputOptions;

// All of these outlive the line.
struct LineContext {
    LineEngine& engine;
    LineHost& host;
    Voice& voice;
    const InputOptions& options;
    tblBase& mainTable;
    tblBase* extTable; // of the characters outside standard Big5; null where there is none
};

// The line as the pad shows it. A byte is one character cell.
struct LineImage {
    std::string text;   // with the reading of the typed keys at the cursor
    std::string marks;  // as long as the text
    int caretCell = 0;  // behind the typed keys
    int focusCells = 1; // the width of the box at the caret
};

struct Candidate {
    std::string keys; // as the code table has them
    Big5Char character;
};

// One row of a lookup list: a reading or a key pattern, and its characters.
struct CandidateRow {
    std::string label;
    Pcode14 reading; // no code in the shape methods
    std::vector<Big5Char> characters;
};

inline constexpr std::string_view wrongKeyText = "按錯鍵";
inline constexpr std::string_view noSuchCharText = "無此字";
inline constexpr std::string_view chooseOneText = "請選一個字";

// Keys with one of these are not converted: the user picks from what they match.
bool hasWildcard(std::string_view keys);

class kavelIME {
public:
    explicit kavelIME(const LineContext& context);
    kavelIME(const kavelIME&) = delete;
    kavelIME& operator=(const kavelIME&) = delete;
    virtual ~kavelIME() = default;

    virtual InputKind inputKind() const = 0;
    tblBase& mainTable() const { return mainTable_; }
    tblBase* extTable() const { return extTable_; }

    // Keys. False for one that is refused. A hot key may replace the input method, and so this object.

    bool onKey(Keystroke key);
    // Turns the typed keys into a character of the line. For the simple pad, and for keys with a
    // wildcard, it only finds the candidates(). Tells the user when there are none.
    virtual Conversion commitKeys();
    // Hands the line to the application, unless keys are being typed.
    void commitLine();
    // Drops the typed keys and commits the rest.
    void finishLine();
    void dropLastKey();
    // These two drop the typed keys, the third the whole line.
    virtual void reset();
    void resetAndRedraw();
    void clearAll();
    // True when the caret moved.
    bool clickToCaret(int cell);

    // What there is to see.

    bool isEmpty() const;
    const std::string& keys() const { return keys_; }
    // The typed keys as the user sees them: Zhuyin symbols, radicals or letters.
    std::string readingText() const;
    // The character entered last, and the sound that was typed for it, if one was.
    Big5Char lastCode() const { return lastCode_; }
    Pcode14 lastSound() const { return lastSound_; }
    // No character while keys are being typed, or where the focus is ASCII.
    Big5Char charAtCursor() const;
    std::string getWholeText() const { return engine_.getKavelBufWhole().text; }
    LineImage image() const;
    int caretCell() const;
    // With room for the caret; 0 for an empty line.
    int getTextWidth() const;
    virtual int cellsPerKey() const { return 1; }
    // The cells that the engine may fill in a pad of that width.
    int roomIn(int columns) const;

    // Choosing. Each of these hands its text to the application at once when the pad is the simple one.

    // What the typed keys match so far or, when there are none, what else the focus's keys type.
    std::vector<Candidate> candidates();
    void chooseCandidate(const Candidate& candidate);
    // The characters whose reading or keys are near those of the focus.
    virtual std::vector<CandidateRow> nearRows();
    // Inserts the character at the cursor.
    void inputBig5Char(Big5Char character);
    // Puts the character in place of the focus. It keeps `reading` if it has it, else takes its main one.
    void replaceFocus(Big5Char character, Pcode14 reading = {});
    // Four hexadecimal digits. Tells the user, and answers false, when they name no character.
    bool inputBig5Code(std::string_view digits);
    // A phrase, in which \n is a new line. True when it went into the line, not to the application.
    bool feedText(std::string_view text);

protected:
    // False for a key that the method does not take; it may still be punctuation.
    virtual bool handleOtherKey(Keystroke key) { return onCodeKey(key); }
    virtual bool processKey(Keystroke key);
    virtual bool isCodeKey(Keystroke key) const { return key.isPrintable() && !key.isKeypad(); }
    // Whether more keys can make a character of these.
    virtual bool lookupKeys(std::string_view keys);
    // What keys that lookupKeys refused were meant to be.
    virtual std::optional<std::string> isFullCode(std::string_view /*keys*/) { return std::nullopt; }
    // What finished keys that are in no table were meant to be.
    virtual std::optional<std::string> lookupFallback(std::string_view /*keys*/) { return std::nullopt; }
    // Typed keys as the code table has them.
    virtual std::string mapKeys(std::string_view keys) const { return std::string(keys); }
    virtual std::string deriveReading(std::string_view keys) const { return std::string(keys); }
    // The table's keys for the focus.
    virtual std::string focusKeys() const;
    // Enters one position that may be any of these, which have the same keys.
    virtual bool putBig5Code(std::span<const Candidate> found);
    // No code where the keys say nothing of the sound.
    virtual Pcode14 soundOf(const Candidate&) const { return {}; }
    // A key that goes round the homophones of the focus instead of typing.
    virtual bool handleCycleKey(Keystroke /*key*/) { return false; }
    // Where the focus has no sound, Ctrl+X goes round the characters of its keys instead.
    virtual bool cycleSameKeys() { return false; }

    bool onCodeKey(Keystroke key);
    bool cycleFocus();
    bool refuseKey();
    void edited();
    enum class Finished { no, yes };
    std::vector<Candidate> findInTables(std::string_view tableKeys, Finished finished);

    LineEngine& engine_;
    LineHost& host_;
    Voice& voice_;
    const InputOptions& options_;

private:
    std::optional<bool> onEditingKey(Keystroke key);
    bool onExtKey(Keystroke key);
    void onBackspace();
    bool onHotKey(Keystroke key);
    bool onFullWidthKey(Keystroke key);
    bool onShiftedKey(Keystroke key);
    bool onChar(Keystroke key);
    bool onNumberOrPunctuation(Keystroke key);
    bool onFullWidthSymbol(Keystroke key);
    bool mapCase(Keystroke key);
    void insertChar(char character);
    void onAbbreviationKey(Keystroke key);
    void endAbbreviation();

    // Follows every character that was entered by its keys.
    void afterInput(Pcode14 sound);
    void moveCursor(int characters);
    void fixLastChar(Big5Char character, Learn learn);
    // Puts the character into the engine's line at the cursor with its main reading, where it has one.
    void insertWithReading(Big5Char character);
    Big5Char charBeforeCursor() const;
    void deliver(Big5Char character);

    tblBase& mainTable_;
    tblBase* extTable_;
    std::string keys_;
    Big5Char lastCode_;
    Pcode14 lastSound_;
    bool digitTyped_ = false; // so that the , and . of a number stay ASCII
    bool abbrevMode_ = false; // the keys are a grave accent and the abbreviation of a phrase
};

std::unique_ptr<kavelIME> makeInputLine(InputKind kind, const LineContext& context);

} // namespace kavel
