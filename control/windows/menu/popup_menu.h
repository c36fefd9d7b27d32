// The right-click menu and the help menu. Each is built afresh and opens at the mouse; the chosen
// command reaches doMenuCommand through the toolbar's window.
#pragma once

namespace kavel {

// Closes the pop-ups first.
void showPopupMenu();
void showHelpMenu();

} // namespace kavel
