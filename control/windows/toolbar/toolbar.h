// The floating toolbar, which shows the modes of typing and switches them with a click.
#pragma once

namespace kavel {

// What a button does. Some are not on the bar, and are reached by a hot key or a setting.
enum class ToolbarButton {
    logo = 1,
    language = 2,
    options = 4,
    menu = 5,
    fullWidth = 7,
    syncTalk = 9,
    speak = 10,
    symbols = 12,
    expert = 15,
    outputCode = 17,
    followCaret = 18,
    help = 20,
    displayCode = 31,
    simplifiedOutput = 32,
};

// The toolbar and its tip window, as objects; their windows are created for them.
void createToolbar();
void destroyToolbar();

// A mode that the toolbar shows has changed.
void refreshToolbar();
void toolbarAction(ToolbarButton button);

// These two store their setting.
void toolbarToggle();
// 0 is the small style, any other the large one.
void setToolbarStyle(int style);

} // namespace kavel
