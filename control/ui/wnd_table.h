// The window objects of which there is one each, so that they can be walked and can find one another.
#pragma once

#include "control/ui/wnd_base.h"

#include <vector>

namespace kavel {

// In the order in which their windows are created.
enum class WndId { input, toolbar, keyboard, message, tip, caret, idiom, keyMap, animation };

// Takes the place of an earlier object. An object leaves the table when it is destroyed.
void setWndObject(WndId id, wndBase& object);
void removeWndObject(const wndBase& object);

// Null while there is none.
wndBase* findWndObject(WndId id);
// Null too while it is not on the screen.
wndBase* findShownWnd(WndId id);

std::vector<wndBase*> allWndObjects();

} // namespace kavel
