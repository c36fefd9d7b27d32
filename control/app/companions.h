// What the core asks of the windows that stand beside the input line.
#pragma once

#include "control/input/keystroke.h"
#include "control/input/kinds.h"
#include "support/text/big5.h"

#include <string>
#include <vector>

namespace kavel {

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
// Each switches its window, and stores its setting.
void toggleIdiomWindow();
void toggleReadingList();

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
void toggleSymbolPages();
bool isSymbolPageShown();
// The words on the homophone list's page; none while it is closed.
std::vector<std::string> shownHomophones();

} // namespace kavel
