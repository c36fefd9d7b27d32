// The on-screen keyboard, whose form follows the input method.
#pragma once

namespace kavel {

// Builds, shows, hides and sizes it by the input method, the layout, the language and the settings
// Large and KBMode. The first call enters it in the table of window objects.
void refreshKeyboard();
// The input line has changed.
void keyboardFollowsLine();
void destroyKeyboard();

} // namespace kavel
