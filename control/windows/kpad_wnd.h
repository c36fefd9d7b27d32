// The input-line pad: the window that shows what is being typed. Exactly one exists, in one of three forms.
#pragma once

#include "control/input/line_host.h"
#include "control/ui/wnd_base.h"

namespace kavel {

// The values of the setting WinSize.
enum class SizeMode { smallest, largest, normal };

class kpadWnd : public codBase {
public:
    kpadWnd();

    // An expert pad collects a whole line; the simple one has the user choose each character.
    virtual bool isExpert() const { return true; }
    virtual bool isCaretFollowing() const { return false; }
    // The cells of the line.
    virtual int columns() const = 0;
    virtual Conversion convertLine();

    // The line has changed.
    virtual void followCaret();
    // The application's caret is there now, on the screen.
    virtual void placeAtCaret(Point /*caret*/) {}
    // Where the line's cursor is on the screen, for the windows that open beside it.
    int cursorX() const;

    // Tells the engine how much of a line the pad can show. For a line just opened, or another input kind.
    void fitEngineLine() const;
    // Stores the mode, fits the font to it and lays everything out anew.
    void resize(SizeMode mode);

    const Font& getFont() const override { return userFont(); }
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;
};

// There is one from the first switchPadForm until destroyPad.
kpadWnd& inputWindow();

// Builds the pad, and the caret window with the first one. A pad that had a window hands its owner on
// to the new one; else create the windows through the table of window objects. False keeps the old pad.
bool switchPadForm(bool expert, bool caretFollowing);
void destroyPad();

void toggleExpert();
void toggleCaretFollowing();

// The pad's position, cell size and column count, and the toolbar's position.
void savePositions();

// Lays out and shows again the pad, the windows that keep to it, and the pop-ups.
void refreshAll();

// While the display is hidden the pad, the toolbar and the key-mapping window have no size.
bool isDisplayHidden();
void setDisplayHidden(bool hidden);

} // namespace kavel
