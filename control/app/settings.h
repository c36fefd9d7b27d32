// The control centre's settings, each with its default. Nothing is cached, because other programs
// write them too. Those of the windows' look are with the look, in control/ui.
#pragma once

#include "support/protocol/shared_state.h"
#include "support/voice/samples.h"
#include "support/win/registry.h"

namespace kavel {

struct IntSetting {
    const char* name;
    int fallback;

    int get() const { return getRegInt(name, fallback); }
    bool isOn() const { return get() != 0; }
    void set(int value) const { saveRegInt(name, value); }
    void remove() const { userReg().delSz(name); }
};

// One whose values are those of an enumeration.
template <typename Choice>
struct ChoiceSetting {
    const char* name;
    int fallback;

    Choice get() const { return static_cast<Choice>(getRegInt(name, fallback)); }
    // Nothing when no choice has been stored.
    std::optional<Choice> stored() const {
        constexpr int missing = -1;
        const int value = getRegInt(name, missing);
        return value == missing ? std::nullopt : std::optional(static_cast<Choice>(value));
    }
    void set(Choice value) const { saveRegInt(name, static_cast<int>(value)); }
};

struct TextSetting {
    const char* name;

    std::string get() const { return getRegString(name); }
    void set(const std::string& text) const { saveRegString(name, text); }
};

enum class MapId;
enum class OutputCode;

namespace setting {

// Signals between the programs.
inline constexpr IntSetting AppRunning{"AppRunning", 0};
inline constexpr IntSetting ImeAppQuit{"ImeAppQuit", 0};

// Typing. After a change, call loadImeSettings.
inline constexpr IntSetting ImeID{"ImeID", 1}; // see inputKindOf
inline constexpr IntSetting KbdID{"KbdID", 601};
inline constexpr IntSetting HsuID{"HsuID", 0};
inline constexpr IntSetting PyhID{"PyhID", 1}; // Tongyong pinyin, not Hanyu
inline constexpr IntSetting SpaceCycle{"SpaceCycle", 1};
inline constexpr IntSetting AutoLearn{"AutoLearn", 1};
inline constexpr IntSetting AutoPhrase{"AutoPhrase", 0};
inline constexpr ChoiceSetting<MapId> MapID{"MapID", 0};
inline constexpr TextSetting KBdef{"KBdef"};
inline constexpr TextSetting Env{"Env"};

// Output.
inline constexpr ChoiceSetting<OutputCode> OCodePg{"OCodePg", 3};
inline constexpr IntSetting OCodePgAuto{"OCodePgAuto", 1};
inline constexpr IntSetting ShowTone{"ShowTone", 1};

// Which windows show, and in what form.
inline constexpr IntSetting Expert{"Expert", 1};
inline constexpr IntSetting CaretW{caretFollowValue, caretFollowDefault};
inline constexpr IntSetting IdiomW{"IdiomW", 0};
inline constexpr IntSetting ShowPoYin{"ShowPoYin", 0};
inline constexpr IntSetting Parloon{"Parloon", 0};             // look up by radical, not by near sound
inline constexpr IntSetting QuillonFilter{"QuillonFilter", 1}; // see StrokeBase
inline constexpr IntSetting Large{"Large", 0};                 // the on-screen keyboard
inline constexpr IntSetting KBMode{"KBMode", 2};
inline constexpr IntSetting ToolBar{"ToolBar", 1};
inline constexpr IntSetting ToolBarFixed{"ToolBarFixed", 0};
inline constexpr IntSetting TbarSIdx{"TbarSIdx", 1};
inline constexpr IntSetting PositionTX{"PositionTX", -1}; // of the toolbar
inline constexpr IntSetting PositionTY{"PositionTY", -1};
inline constexpr IntSetting DCodePg{"DCodePg", 1};   // see displayCodePage
inline constexpr IntSetting UserType{"UserType", 0}; // the enlarged dialog font
inline constexpr IntSetting ExtraDlgSz{"ExtraDlgSz", 0};
inline constexpr TextSetting BmpPath{"BmpPath"};

// The idle show.
inline constexpr IntSetting AniWaitTime{"AniWaitTime", 0};          // minutes; 0 is half an hour
inline constexpr IntSetting LogoDelayTime{"LogoDelayTime", 50'000}; // the least wait, in milliseconds
inline constexpr IntSetting playAnim2{"playAnim2", 1};
inline constexpr IntSetting playAnimQz{"playAnimQz", 1}; // the greetings, not only the day's note
inline constexpr IntSetting AnimType{"AnimType", 10};
inline constexpr IntSetting delayTime{"delayTime", 150}; // milliseconds for a cell

// Web addresses. Where one is not set, a help page opens instead.
inline constexpr TextSetting HomeURL{"HomeURL"};
inline constexpr TextSetting BuyURL{"BuyURL"};   // of the voice files
inline constexpr TextSetting DictURL{"DictURL"}; // the dictionary's host

// Speech.
inline constexpr IntSetting SyncTalk{syncTalkValue, syncTalkDefault};
inline constexpr IntSetting VcPrompt{"VcPrompt", 1};
inline constexpr IntSetting nFreq{frequencyValue, normalFrequency};
inline constexpr IntSetting nRest{restValue, 0};
inline constexpr IntSetting nEcho{echoValue, 0};
inline constexpr TextSetting SpeakErr{"SpeakErr"}; // why the wave device did not open

} // namespace setting
} // namespace kavel
