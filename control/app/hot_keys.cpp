// The table of hot keys.
#include "control/app/hot_keys.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/input/input_line.h"
#include "control/input/voice.h"
#include "control/tables/key_symbols.h"
#include "control/ui/msg_wnd.h"
#include "control/windows/info/info_dialogs.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/menu/menu_command.h"
#include "control/windows/symbols/symbols.h"
#include "control/windows/toolbar/toolbar.h"

#include <algorithm>
#include <cctype>

namespace kavel {
namespace {

void toggleHsu() {
    selectHsuKeyboard(Speak::yes);
    showTimedMsg(keyboardLayoutName());
}

// From Cangjie or pinyin, the key that toggles Hsu then leads back to the plain Zhuyin keyboard.
void armReturnToZhuyin() {
    setting::HsuID.set(1);
}

void toggleCangjie() {
    if (centre().inputKind() == InputKind::cangjie)
        return selectStdKeyboard(Speak::yes);
    centre().voice().speakText("倉頡");
    if (selectIme(InputKind::cangjie))
        armReturnToZhuyin();
}

void nextPinyin() {
    const bool tongyong = centre().inputKind() != InputKind::pinyin || !setting::PyhID.isOn();
    setting::PyhID.set(tongyong);
    if (!selectIme(InputKind::pinyin))
        return;
    armReturnToZhuyin();
    const std::string_view name = tongyong ? "通用拼音" : "漢語拼音";
    centre().voice().speakText(name);
    showTimedMsg(name);
}

// Until a key map has been chosen, the first press chooses none, so that the next shows Zhuyin.
void nextKeyMap() {
    const std::optional<MapId> shown = setting::MapID.stored();
    const bool hasNext = shown && *shown >= MapId::none && *shown < MapId::braille;
    doMenuCommand(commandFor(MenuCommand::firstKeyMap, hasNext ? static_cast<int>(*shown) + 1 : 0));
}

void switchLookupMode() {
    doMenuCommand(setting::Parloon.isOn() ? MenuCommand::nearSoundLookup : MenuCommand::radicalLookup);
}

template <MenuCommand command>
void menu() {
    doMenuCommand(command);
}

template <ToolbarButton button>
void toolbar() {
    toolbarAction(button);
}

struct HotKey {
    int key; // a letter in lower case
    void (*run)();
};

constexpr HotKey ctrlKeys[] = {
    {'0', [] { openPhraseEditorFor("*"); }},
    {'1', openWordPopup},
    {'5', menu<MenuCommand::inputSettings>},
    {'7', [] { openFrequentSymbols(); }},
    {'9', openVocabWnd},
    {'z', menu<MenuCommand::inputSettings>},
    {keycode::ctrlF1, menu<MenuCommand::inputSettings>},
    {'=', toggleHsu},
    {'\\', toggleCangjie},
    {keycode::ctrlMinus, nextPinyin},
};

constexpr HotKey ctrlAltKeys[] = {
    {'a', openWebLinkPanel},
    {'b', menu<MenuCommand::toggleSyncTalk>},
    {'c', menu<MenuCommand::showToolbar>},
    {'d', menu<MenuCommand::toggleReadings>},
    {'e', menu<MenuCommand::webDictionary>},
    {'g', toolbar<ToolbarButton::simplifiedOutput>},
    {'h', toolbar<ToolbarButton::outputCode>},
    {'i', menu<MenuCommand::restore>},
    {'k', menu<MenuCommand::toggleKeyboard>},
    {'l', menu<MenuCommand::queryPage>},
    {'m', nextKeyMap},
    {'o', menu<MenuCommand::backUp>},
    {'q', menu<MenuCommand::toggleIdioms>},
    {'v', toolbar<ToolbarButton::speak>},
    {'w', switchLookupMode},
};

} // namespace

bool runHotKey(Keystroke key) {
    const int code = key.isPrintable() ? std::tolower(key.character()) : key.code;
    const std::span<const HotKey> table = key.held.alt ? std::span<const HotKey>(ctrlAltKeys) : ctrlKeys;
    if (const auto hotKey = std::ranges::find(table, code, &HotKey::key); hotKey != table.end()) {
        hotKey->run();
        return true;
    }
    const Big5Char symbol = symbolKey(key.character());
    if (!symbol)
        return false;
    commitSymbol(symbol);
    return true;
}

} // namespace kavel
