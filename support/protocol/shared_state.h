// The state that the control centre and the IME module share. No lock guards it: each side touches
// it only inside a message that the other is waiting on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kavel {

// The two settings that the block starts from, with their defaults; the control centre reads them too.
inline constexpr char syncTalkValue[] = "SyncTalk";
inline constexpr int syncTalkDefault = 1; // speak while typing
inline constexpr char caretFollowValue[] = "CaretW";
inline constexpr int caretFollowDefault = 0; // the pad follows the caret

#pragma pack(push, 1)
struct KavelShareMem {
    static constexpr const char* blockName = "KavelShareMem";
    static constexpr int maxTextRecords = 40;
    static constexpr std::size_t textRecordSize = 2000;
    static constexpr int maxPopupDepth = 6;

    std::uint32_t chineseMode; // mirrors modeWord
    std::uint32_t imeMark;     // 1 in the IME module's own copy
    std::uint32_t lineFlag;    // 1 while the input line is empty
    std::uint32_t centreBusy;  // a pop-up has the keys, or text is being spoken
    std::uint32_t unused16[3];
    std::uint32_t caseSwap;
    std::uint32_t unused32;
    std::int32_t popupDepth;
    std::int32_t popupTop; // window handles, as HandleToLong gives them
    std::int32_t popupStack[20];
    std::uint8_t echo;
    std::uint8_t rest;
    std::uint8_t freq;
    std::int32_t speechOn; // characters are spoken as they are entered
    std::int32_t voicePrompt;
    std::int32_t speaking;
    std::uint8_t unused139[9];
    std::int32_t imeUiWnd; // the UI window in the application being typed into
    std::uint32_t unused152[2];
    std::uint32_t caretFollow;
    std::uint32_t ready; // keys reach the input line, not a pop-up
    std::uint32_t unused168;
    std::uint32_t initialised;
    std::int32_t lineEmpty;
    std::uint32_t unused180;
    std::int32_t textCount;
    char textRecords[maxTextRecords][textRecordSize];
    std::uint32_t modeWord; // non-zero in Chinese mode
    std::uint8_t unused80192[2012];
};
#pragma pack(pop)

// What either side puts in the block before it has been used: an empty line that has the keys, and
// the mode of Caps Lock and of the settings. Other fields are left as they are. (Windows only.)
void startShareState(KavelShareMem& state);

static_assert(offsetof(KavelShareMem, caseSwap) == 28 && offsetof(KavelShareMem, popupDepth) == 36);
static_assert(offsetof(KavelShareMem, echo) == 124 && offsetof(KavelShareMem, speechOn) == 127);
static_assert(offsetof(KavelShareMem, imeUiWnd) == 148 && offsetof(KavelShareMem, caretFollow) == 160);
static_assert(offsetof(KavelShareMem, initialised) == 172 && offsetof(KavelShareMem, textCount) == 184);
static_assert(offsetof(KavelShareMem, modeWord) == 80188 && sizeof(KavelShareMem) == 82204);

} // namespace kavel
