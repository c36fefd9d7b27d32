// What the windows need of the program around them. Each default does nothing.
#pragma once

#include "support/formats/big5_tables.h"

#include <windows.h>

namespace kavel {

class UiHost {
public:
    virtual ~UiHost() = default;

    // The user has pressed a mouse button in a window, or a pop-up is about to open.
    virtual void syncTalk() {}
    // The user has clicked, moved or resized a window.
    virtual void stopAnimTimer() {}

    // The keys go to topSubWnd() from now on or, when that is null, to the input window again.
    virtual void popupOpened(HWND /*popup*/) {}
    virtual void popupClosed() {}

    // The window of the application that the user types into, or null.
    virtual HWND typedIntoWindow() { return nullptr; }

    // For the characters of the Big5 extensions.
    virtual const b5UniTbl* unicodeTable() { return nullptr; }
};

// The host must outlive the windows. Null brings the defaults back.
void setUiHost(UiHost* host);
UiHost& uiHost();

} // namespace kavel
