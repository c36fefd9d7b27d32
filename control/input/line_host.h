// What the input line asks of the program around it: the windows, and the way to the application.
#pragma once

#include "control/input/keystroke.h"
#include "support/protocol/text_record.h"

#include <string_view>

namespace kavel {

// What became of the typed keys when they were to be turned into a character.
enum class Conversion {
    done,
    choosing, // a list waits for the user's choice
    noMatch,
};

class LineHost {
public:
    virtual void commitText(std::string_view text, Backslash backslash) = 0;

    // An expert pad collects a whole line; the simple one hands each character on at once.
    virtual bool isExpert() const = 0;
    virtual int columns() const = 0;
    virtual bool isKeyboardShown() const = 0;
    // Converts the typed keys in the manner of the pad; an expert one calls kavelIME::commitKeys.
    virtual Conversion convertLine() = 0;

    virtual void lineChanged() = 0;
    // Another character is at the cursor, or has just been typed before it.
    virtual void focusMoved() = 0;
    virtual void characterEntered() = 0;
    virtual void showMessage(std::string_view text) = 0;

    // These answer whether the key was theirs.
    virtual bool offerToIdioms(Keystroke key) = 0;
    virtual bool runHotKey(Keystroke key) = 0;

    // These two answer whether there was anything to show.
    virtual bool openHomophones() = 0;
    virtual bool openSymbolPicker() = 0;
    virtual void openLookupList() = 0;
    virtual void openPhraseEditor(std::string_view keys) = 0;

protected:
    ~LineHost() = default;
};

} // namespace kavel
