// What the core asks of the windows that stand beside the input line.
#pragma once

#include "control/input/keystroke.h"
#include "control/input/kinds.h"
#include "support/text/big5.h"

#include <string>
#include <vector>

namespace kavel {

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
