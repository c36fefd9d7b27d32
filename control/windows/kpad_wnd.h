// The input-line pad: the window that shows what is being typed. Exactly one exists, in one of three forms.
#pragma once

#include "control/input/line_host.h"
#include "control/ui/size_hit.h"
#include "control/ui/wnd_base.h"
#include "control/windows/pad_layout.h"

namespace kavel {

// All that decides how large the pad is.
struct PadSize {
    SizeMode mode;
    LOGFONTW font;
    int columns;
};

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
    virtual void followCaret() { redraw(); }
    // The application's caret is there now, on the screen.
    virtual void placeAtCaret(Point /*caret*/) {}
    // Where the line's cursor is on the screen, for the windows that open beside it.
    int cursorX() const;

    SizeMode sizeMode() const { return sizeMode_; }
    // Stores the mode, fits the font to it and lays everything out anew. The normal mode keeps the user
    // font as it is, so call that after the font was changed.
    void resize(SizeMode mode);
    PadSize padSize() const { return {sizeMode_, getFont().description(), columnCount()}; }
    // Goes back to an earlier size exactly, and stores it.
    void setPadSize(const PadSize& size);
    // For a new pad: the screen, or the font file, may not be what they were when the mode was stored.
    void restoreSize();

    const Font& getFont() const override { return userFont(); }
    int charWidth() const override { return cell().width; }
    int charHeight() const override { return cell().height; }
    int frameWidth() const override { return 1; }
    Size extraBorder() const override;
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;

protected:
    // The room below the characters for the bars that show how the engine has cut the line into words.
    // It grows with the characters, which fill more of a large cell, so that the bars stay clear of them.
    int barRoom() const {
        constexpr int leastRoom = 5;
        constexpr int cellsPerRoom = 5;
        return std::max(leastRoom, charHeight() / cellsPerRoom);
    }
    // Keeps the cursor's box off the frame.
    static constexpr int margin = 2;

    virtual Size lineSize() const = 0;
    virtual int rows() const { return 1; }
    // The columns that the user has given the fixed pad.
    static int columnCount();

    Size getClientSize() const override;
    void fitToScreen() override;
    Shape shape() const override;
    void paintFrame(const Canvas& canvas) override;
    void paintContents(const Canvas& canvas) override;
    bool onMouseHook(const MouseEvent& event) override;
    HCURSOR cursorAt(Point point) const override;
    void onMoved() override;
    void onResized(Size window) override;

private:
    Size cell() const { return padCell(sizeMode_, {getFont().width(), getFont().height()}); }
    std::optional<Edge> edgeAt(Point point) const;
    // The line is to become that much wider, and its font that much higher.
    void fit(SizeMode mode, Size growth);
    void store(const PadSize& size);
    void kpadDrawReading(const Canvas& canvas, std::string_view marks) const;

    SizeMode sizeMode_;
};

// There is one from the first switchPadForm until destroyPad.
kpadWnd& inputWindow();

// Builds the pad, and the caret window with the first one. It takes over the old pad's window, if
// there is one, and shows in it at the next refresh. False keeps the old pad.
bool switchPadForm(bool expert, bool caretFollowing);
void destroyPad();

void toggleExpert();
void toggleCaretFollowing();

// The fixed place and the cell size of the pad, and the toolbar's position.
void savePositions();

// Lays out and shows again the pad, the windows that keep to it, and the pop-ups.
void refreshAll();

// While the display is hidden the pad, the toolbar and the key-mapping window have no size.
bool isDisplayHidden();
void setDisplayHidden(bool hidden);

} // namespace kavel
