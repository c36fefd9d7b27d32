// These windows are not built yet.
#include "control/app/companions.h"

namespace kavel {

void createToolbar() {}

void destroyToolbar() {}

void refreshToolbar() {}

void setToolbarStyle(int) {}

void toolbarAction(int) {}

void doMenuCommand(int) {}

void showPopupMenu() {}

void openSettings() {}

void openAboutPanel() {}

void playIdleShow(int) {}

void stopIdleShow() {}

void createLookupWindows() {}

void destroyLookupWindows() {}

void setupInputKind(InputKind, MapId) {}

void refreshKeyMap() {}

void refreshLookups(Focus) {}

bool offerKeyToIdioms(Keystroke) {
    return {};
}

void openLookupList() {}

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

bool isSymbolPickerShown() {
    return {};
}

std::vector<std::string> shownHomophones() {
    return {};
}

} // namespace kavel
