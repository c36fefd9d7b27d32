// What the input line asks of a conversion engine. Positions are bytes of the text shown, which is
// one for each character cell. The focus is the character at the cursor, or the last one when the
// cursor is at the end. While no engine line is open, the line is empty and takes nothing.
#pragma once

#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <span>
#include <string>
#include <vector>

namespace kavel {

// A text and, byte for byte, the marks that show how it is cut into words.
struct MarkedText {
    std::string text;
    std::string marks;
};

enum class Learn { no, yes };

class LineEngine {
public:
    virtual MarkedText getKavelBufWhole() const = 0;
    virtual int kavelPosFromLeftMost() const = 0;
    virtual bool isKavelNumberPreceding() const = 0;
    // The keys that were typed for the focus.
    virtual std::string getCurrStrokes() const = 0;

    virtual void moveKavelCursor(int characters) = 0;
    virtual void locateKavelCursor(int position) = 0;

    // An edit shows in the text after the next updateKavelBuffer.
    virtual void insertAscii(char character) = 0;
    virtual bool insertBig5(Big5Char character) = 0;
    // One position that may be any of the characters.
    virtual bool insertBcode(std::span<const Big5Char> characters, std::string_view keys) = 0;
    virtual void delKavelCursor() = 0;
    virtual void backDelKavelCursor() = 0;
    virtual void toggleKavelDisconnect() = 0;
    virtual void updateKavelBuffer() = 0;
    virtual void clearBuffer() = 0;

    // Fixes the word from the focus on, so that the conversion leaves it alone.
    virtual void stabilizeKavelVoc(std::string_view word, Learn learn) = 0;
    // Fixes the next character at the focus: of its first `cycle` homophones in the phonetic engine,
    // of `characters` in the other.
    virtual void setKavelCyclicChar(std::span<const Big5Char> characters, int cycle) = 0;

    // Text that leaves the line goes straight to the application, but for a line that is not in
    // real-time mode: there it waits for getReleaseBuf.
    virtual void moveKavelBufToQue() = 0;
    virtual void setRealTimeMode(bool on) = 0;
    virtual std::string getReleaseBuf() = 0;

    // The shape-code engine alone. A rank: 0 is the commonest.
    virtual int getBig5Freq(Big5Char) const { return 0; }

    // The phonetic engine alone. A code is a syllable or a symbol group.

    // No code where the focus is plain text.
    virtual Pcode14 getFocusCode() const { return {}; }
    // False for a code that the engine lacks.
    virtual bool insertCode(Pcode14, std::string_view /*keys*/) { return false; }
    // Gives the focus another reading, and fixes the character.
    virtual void stableModifyFocus(Pcode14, Big5Char) {}
    // The Zhuyin symbols of the keys; empty when they make none.
    virtual std::string keyToFullStrz(std::string_view /*keys*/) const { return {}; }
    // Whether the last key ends the syllable.
    virtual bool isFullKeyString(std::string_view /*keys*/) const { return false; }
    // The codes that sound like one, itself first; for a symbol, the symbol groups.
    virtual std::vector<Pcode14> getIcodeGestures(Pcode14) const { return {}; }
    // Its Zhuyin symbols, or the name of its group.
    virtual std::string Icode2strz11(Pcode14) const { return {}; }
    virtual std::vector<Big5Char> IcodeToBig5s(Pcode14) const { return {}; }
    // The main reading first.
    virtual std::vector<Pcode14> big5ToIcodes(Big5Char) const { return {}; }

protected:
    ~LineEngine() = default;
};

} // namespace kavel
