// What the core asks of the windows that stand beside the input line.
#pragma once

#include "control/input/keystroke.h"
#include "control/input/kinds.h"
#include "support/text/big5.h"

#include <string>
#include <vector>

namespace kavel {

// The toolbar, the menus, the settings and the idle show.

// Builds the objects and enters them with setWndObject; their windows are created for them.
void createToolbar();
// Saves what they remember, and destroys the objects.
void destroyToolbar();
// A mode that the toolbar shows has changed.
void refreshToolbar();
void setToolbarStyle(int style);
void toolbarAction(int buttonId);
void showPopupMenu();
void doMenuCommand(int command);
void showPopupMenu();
void openSettings();
void openAboutPanel();
void playIdleShow(int animation);
void stopIdleShow();

// The lookups: idioms, the key map, readings, near sounds and radicals.

void createLookupWindows();
void destroyLookupWindows();
void setupInputKind(InputKind kind, MapId mapId);
// After every change of the line.
void refreshKeyMap();
enum class Focus { atCursor, lastTyped };
// Another character is the one to show idioms and readings for.
void refreshLookups(Focus focus);
// Closes the idiom window unless the key is one of its own; true when it took the key.
bool offerKeyToIdioms(Keystroke key);
void openLookupList();

// The on-screen keyboard, the symbols and the word lists.

void createListWindows();
void destroyListWindows();
// The input method, the layout or the language has changed.
void refreshKeyboard();
// These two answer whether there was anything to show.
bool openHomophoneWnd();
bool openSymbolPicker();
void openFrequentSymbols();
void addFrequentSymbol(Big5Char symbol);
void openWordPopup();
void openVocabWnd();
void openPhraseEditorFor(std::string_view keys);
bool isSymbolPickerShown();
// The words on the homophone list's page; none while it is closed.
std::vector<std::string> shownHomophones();

} // namespace kavel
