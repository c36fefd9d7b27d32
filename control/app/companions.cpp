// These windows are not built yet.
#include "control/app/companions.h"

namespace kavel {

void createListWindows() {}

void destroyListWindows() {}

void refreshKeyboard() {}

bool openHomophoneWnd() {
    return {};
}

bool openSymbolPicker() {
    return {};
}

void openFrequentSymbols() {}

void addFrequentSymbol(Big5Char) {}

void openWordPopup() {}

void openVocabWnd() {}

void openPhraseEditorFor(std::string_view) {}

void toggleSymbolPages() {}

bool isSymbolPageShown() {
    return {};
}

bool isSymbolPickerShown() {
    return {};
}

std::vector<std::string> shownHomophones() {
    return {};
}

} // namespace kavel
