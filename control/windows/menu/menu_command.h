// The commands of the menus, and the one dispatcher in which menu items, hot keys, toolbar buttons and
// settings pages all end.
#pragma once

#include "control/input/kinds.h"

namespace kavel {

// Numbered as WM_COMMAND carries them to the toolbar's window.
enum class MenuCommand {
    none = 0,
    toggleLargeFont = 292,
    hideToolbar = 295, // both toggle
    showToolbar,
    smallToolbar,
    largeToolbar,
    defaultTextColor = 300,
    inputSettings = 512,
    toggleKeyboard,
    smallKeyboard,
    mediumKeyboard,
    largeKeyboard,
    radicalLookup,
    toggleIdioms,
    toggleDisplayCode,
    editPhrases = 524,
    editUserWords,
    editIdioms,
    editSymbols,
    toggleSyncTalk = 529,
    speakClipboard,
    voiceSettings,
    backUp = 545,
    restore,
    windowSettings = 560,
    editKeyboard,
    firstDisplayCode = 577, // by the setting DCodePg
    lastDisplayCode = 579,
    outputBig5 = 593, // this and the next are outputTraditional by other names
    outputUnicode,
    outputSimplified, // from here on in the order of OutputCode
    outputTraditional,
    outputTongyong,
    outputHanyu,
    outputZhuyin,
    outputBraille,
    outputTraditionalTongyong,
    outputTraditionalHanyu,
    outputTraditionalZhuyin,
    outputSimplifiedTongyong,
    outputSimplifiedHanyu,
    outputSimplifiedZhuyin,
    toggleMetal3D = 624,
    firstMetalTone, // by MetalTone
    lastMetalTone = 630,
    firstPadShape = 640, // by ShapeKind
    flaredPad = 644,
    pencilPad = 646,
    listPhrases = 666,
    listUserWords,
    listSymbols,
    nearSoundLookup = 770,
    toggleReadings,
    firstKeyMap, // by MapId
    lastKeyMap = 777,
    productNews = 789,
    about = 791,
    reminder = 817,
    webDictionary,
    queryPage,
    toggleToneMarks,
    manual = 4720,
    hotKeyHelp,
    menuHelp = 4723,
};

// The member of a run of commands that makes this choice: commandFor(MenuCommand::firstKeyMap, MapId::hanyu).
template <typename Choice>
constexpr MenuCommand commandFor(MenuCommand first, Choice choice) {
    return static_cast<MenuCommand>(static_cast<int>(first) + static_cast<int>(choice));
}

constexpr MenuCommand commandFor(OutputCode code) {
    return commandFor(MenuCommand::outputBig5, code);
}
static_assert(commandFor(OutputCode::simplified) == MenuCommand::outputSimplified);

// A number that names no command does nothing.
void doMenuCommand(MenuCommand command);

// What the commands of the key maps do, for a settings page on which either pinyin may be chosen. A
// pinyin key map that differs from the pinyin chosen makes the chosen one the user's.
void applyKeyMap(MapId mapId, bool tongyongChosen);

} // namespace kavel
