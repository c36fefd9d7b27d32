// The glue: what the input line and the window framework ask of the program, carried out.
#pragma once

#include "control/input/line_host.h"
#include "control/ui/host.h"

namespace kavel {

class CentreHost final : public LineHost, public UiHost {
public:
    void commitText(std::string_view text, Backslash backslash) override;
    bool isExpert() const override;
    int columns() const override;
    bool isKeyboardShown() const override;
    Conversion convertLine() override;
    void lineChanged() override;
    void focusMoved() override;
    void characterEntered() override;
    void showMessage(std::string_view text) override;
    bool offerToIdioms(Keystroke key) override;
    bool runHotKey(Keystroke key) override;
    bool openHomophones() override;
    bool openSymbolPicker() override;
    void openLookupList() override;
    void openPhraseEditor(std::string_view keys) override;

    void syncTalk() override;
    void stopAnimTimer() override;
    void popupOpened(HWND popup) override;
    void popupClosed() override;
    HWND typedIntoWindow() override;
    const b5UniTbl* unicodeTable() override;
};

} // namespace kavel
