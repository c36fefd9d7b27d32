// The small pop-up that lists the readings of the character at the cursor.
#pragma once

namespace kavel {

// False when the reading table cannot be read.
bool openPoYinTable();

// Shows the list, or closes it when there is nothing to show. It does not open over another pop-up.
void updatePoYinWnd();
void closePoYinWnd();
bool isPoYinWndShown();

} // namespace kavel
