// What each menu command does.
#include "control/windows/menu/menu_command.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/app/timers.h"
#include "control/input/voice.h"
#include "control/ui/appearance.h"
#include "control/ui/popup.h"
#include "control/ui/wnd_table.h"
#include "control/windows/info/info_dialogs.h"
#include "control/windows/keyboard/keyboard.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/menu/launch.h"
#include "control/windows/settings/settings_dlg.h"
#include "control/windows/symbols/symbols.h"
#include "control/windows/toolbar/toolbar.h"

namespace kavel {
namespace {

using enum MenuCommand;

void speak(std::string_view name) {
    centre().voice().speakText(name);
}

// The look.

void layOutAllWindows() {
    for (wndBase* window : allWndObjects())
        window->refreshPos();
    raiseInputWindows();
}

template <typename Value>
void changeLook(Value Appearance::*part, Value value) {
    Appearance look = appearance();
    look.*part = value;
    setAppearance(look);
    layOutAllWindows();
}

void setWndShape(ShapeKind shape) {
    if (shape == appearance().padShape)
        return;
    changeLook(&Appearance::padShape, shape);
    inputWindow().resize(inputWindow().sizeMode()); // the corners need room on the screen
}

void switchLargeFont() {
    createExtraDlgFont();
    setting::UserType.set(hasExtraDlgFont());
    layOutAllWindows();
}

void setDisplayCode(int code) {
    setting::DCodePg.set(code);
    layOutAllWindows();
}

void switchDisplayCode() {
    constexpr int big5 = 1;
    constexpr int gb = 2;
    setDisplayCode(setting::DCodePg.get() == big5 ? gb : big5);
    speak("簡繁互換");
}

// The windows beside the line.

// The keyboard stands where the key map was, which comes back with the next change of the line.
void setKeyboardShown(bool shown) {
    speak("鍵盤");
    setting::Large.set(shown);
    refreshKeyboard();
    refreshAll();
    hideKeyMap();
}

void showKeyboardInSize(int size) {
    setting::KBMode.set(size);
    setKeyboardShown(true);
}

void selectKeyMap(MapId mapId) {
    applyKeyMap(mapId, setting::PyhID.isOn());
}

void lookUpByRadical() {
    if (!inputWindow().isExpert())
        return;
    speak("部首查詢");
    switchLookupToStrokes();
}

void lookUpByNearSound() {
    speak("近音查詢");
    setting::Parloon.set(0);
}

void switchIdioms() {
    if (!inputWindow().isExpert() || centre().inputKind() == InputKind::phrases)
        return;
    toggleIdiomWindow();
    speak("成語查詢");
}

void switchReadings() {
    speak("破音查詢");
    toggleReadingList();
}

// Output and speech.

void setOutputCode(OutputCode code) {
    setting::OCodePg.set(code);
    setting::OCodePgAuto.set(0);
    refreshToolbar();
}

void switchSyncTalk() {
    KavelShareMem& state = sharedState();
    if (!state.speechOn && !centre().voice().openPlayer())
        return;
    state.speechOn = !state.speechOn;
    speak("同步發音");
    setting::SyncTalk.set(state.speechOn);
    refreshToolbar();
}

void readClipboardAloud() {
    centre().voice().initSpeechEngine();
    refreshToolbar();
}

void runVoiceSettings() {
    runUtility("Utils\\voicedesk");
    centre().voice().loadSpeechParams();
}

// Which engine's files a dictionary tool is to work on.
std::string_view engineMode() {
    const InputKind kind = centre().inputKind();
    return kind == InputKind::zhuyin || kind == InputKind::pinyin ? "PH" : "CJ";
}

struct Action {
    MenuCommand command;
    void (*run)();
};

constexpr Action actions[] = {
    {toggleLargeFont, switchLargeFont},
    {hideToolbar, toolbarToggle},
    {showToolbar, toolbarToggle},
    {defaultTextColor, [] { changeLook(&Appearance::textColor, Appearance().textColor); }},
    {toggleMetal3D, [] { changeLook(&Appearance::metal3D, !appearance().metal3D); }},
    {pencilPad, [] { setWndShape(ShapeKind::pencil); }},
    {toggleDisplayCode, switchDisplayCode},
    {inputSettings, [] { openSettingsDlg(SettingsTab::inputMethod); }},
    {windowSettings, [] { openSettingsDlg(SettingsTab::inputWindow); }},
    {about, openWebLinkPanel},

    {toggleKeyboard, [] { setKeyboardShown(!setting::Large.isOn()); }},
    {radicalLookup, lookUpByRadical},
    {nearSoundLookup, lookUpByNearSound},
    {toggleIdioms, switchIdioms},
    {toggleReadings, switchReadings},
    {listPhrases, [] { openPhraseEditorFor("*"); }},
    {listUserWords, [] { openVocabWnd(); }},
    {listSymbols, [] { openFrequentSymbols(); }},

    {outputBig5, [] { setOutputCode(OutputCode::traditional); }},
    {outputUnicode, [] { setOutputCode(OutputCode::traditional); }},
    {toggleToneMarks, [] { setting::ShowTone.set(setting::ShowTone.get() != 1); }},
    {toggleSyncTalk, switchSyncTalk},
    {speakClipboard, readClipboardAloud},

    {editPhrases, [] { runUtility("Utils\\wordforge", engineMode()); }},
    {editUserWords, [] { runUtility("Utils\\lexforge", engineMode()); }},
    {editIdioms, [] { runUtility("Utils\\idiomforge"); }},
    {editSymbols, [] { runUtility("Utils\\charpalette"); }},
    {editKeyboard, [] { runUtility("Utils\\kbdmaker"); }},
    {voiceSettings, runVoiceSettings},
    {backUp, [] { runUtility("Utils\\safekeep", "export"); }},
    {restore, [] { runUtility("Utils\\reinstate", "import"); }},
    {reminder, [] { runUtility("Utils\\Reminder"); }},

    {productNews, openProductNews},
    {webDictionary, openWebDictionary},
    {queryPage, openQueryPage},
    {manual, [] { openHelpItem(help::manual); }},
    {hotKeyHelp, [] { openHelpItem(help::hotKeys); }},
    {menuHelp, [] { openHelpItem(help::menus); }},
};

// A run of commands that each choose one value of a setting.
struct Choice {
    MenuCommand first;
    MenuCommand last;
    void (*choose)(int place);
};

constexpr Choice choices[] = {
    {smallToolbar, largeToolbar, setToolbarStyle},
    {smallKeyboard, largeKeyboard, showKeyboardInSize},
    {firstDisplayCode, lastDisplayCode, setDisplayCode},
    {outputSimplified, outputSimplifiedZhuyin,
     [](int place) { setOutputCode(OutputCode{static_cast<int>(OutputCode::simplified) + place}); }},
    {firstMetalTone, lastMetalTone, [](int place) { changeLook(&Appearance::metalTone, MetalTone{place}); }},
    {firstPadShape, flaredPad, [](int place) { setWndShape(ShapeKind{place}); }},
    {firstKeyMap, lastKeyMap, [](int place) { selectKeyMap(MapId{place}); }},
};

} // namespace

void applyKeyMap(MapId mapId, bool tongyongChosen) {
    const InputKind kind = centre().inputKind();
    const bool isPinyin = mapId == MapId::tongyong || mapId == MapId::hanyu;
    if (setting::MapID.stored() == mapId && !(kind == InputKind::cangjie && isPinyin))
        return;
    if (isPinyin && (mapId == MapId::tongyong) != tongyongChosen)
        setting::PyhID.set(tongyongChosen);
    setting::MapID.set(mapId);
    setupInputKind(kind, mapId);
    loadImeSettings();
}

void doMenuCommand(MenuCommand command) {
    restartIdleTimers();
    stopTimer(CentreTimer::menuLeftOpen);
    if (const auto action = std::ranges::find(actions, command, &Action::command);
        action != std::end(actions))
        return action->run();
    for (const Choice& choice : choices) {
        if (command >= choice.first && command <= choice.last)
            return choice.choose(static_cast<int>(command) - static_cast<int>(choice.first));
    }
}

} // namespace kavel
