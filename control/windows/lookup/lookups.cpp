// Keeping the idiom window, the key-mapping window and the reading list in step with the line.
#include "control/windows/lookup/lookups.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/input/input_line.h"
#include "control/ui/wnd_table.h"
#include "control/windows/lookup/idiom_wnd.h"
#include "control/windows/lookup/kmap_wnd.h"
#include "control/windows/lookup/reading_list.h"

namespace kavel {
namespace {

std::unique_ptr<idiomWnd> idioms;
std::unique_ptr<kmapWnd> keyMap;

} // namespace

void createLookupWindows() {
    idioms = std::make_unique<idiomWnd>();
    if (setting::IdiomW.isOn())
        idioms->loadPhraseFile();
    setupInputKind(centre().inputKind(), setting::MapID.get());
}

void destroyLookupWindows() {
    keyMap.reset();
    idioms.reset();
}

void setupInputKind(InputKind kind, MapId mapId) {
    std::unique_ptr<kmapWnd> next = kmapWnd::make(kind == InputKind::phrases ? MapId::none : mapId);
    if (keyMap)
        next->takeWindowOf(*keyMap);
    keyMap = std::move(next);
    setWndObject(WndId::keyMap, *keyMap);
    keyMap->update(Focus::atCursor);
    keyMap->refreshPos();
}

void hideKeyMap() {
    keyMap->stepAside();
}

void switchLookupToStrokes() {
    setting::Parloon.set(1);
    if (!keyMap->isOnScreen())
        return;
    setting::MapID.set(MapId::none);
    setupInputKind(centre().inputKind(), MapId::none);
    loadImeSettings();
}

void toggleIdiomWindow() {
    if (idioms->isOn())
        idioms->freePhrases();
    else if (idioms->loadPhraseFile())
        idioms->showPhrasesFor(Focus::atCursor);
    setting::IdiomW.set(idioms->isOn());
}

void toggleReadingList() {
    const bool on = !setting::ShowPoYin.isOn() && openPoYinTable();
    setting::ShowPoYin.set(on);
    on ? updatePoYinWnd() : closePoYinWnd();
}

void lookupsFollowLine() {
    // The line also changes while the program starts and ends.
    if (!keyMap)
        return;
    keyMap->update(Focus::atCursor);
    // What it offered was for the line as it stood. It comes back with the next character.
    idioms->close();
    if (isPoYinWndShown())
        updatePoYinWnd();
}

void refreshLookups(Focus focus) {
    keyMap->update(focus);
    idioms->showPhrasesFor(focus);
    if (setting::ShowPoYin.isOn())
        updatePoYinWnd();
}

bool offerKeyToIdioms(Keystroke key) {
    if (idioms->takeKey(key))
        return true;
    idioms->close();
    return false;
}

} // namespace kavel
