// The commands that the control centre takes, and the messages that carry them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kavel {

inline constexpr wchar_t centreWindowClass[] = L"KAVELUICONTROLCENTER";
inline constexpr wchar_t imeUiWindowClass[] = L"KavelIME2001XP";
inline constexpr wchar_t padWindowClass[] = L"KAVEL2001_V602";

// The mutex that a control centre holds open from its first instruction to its last.
inline constexpr wchar_t centreMutexName[] = L"KavelControlCentre";
// The mutex that every application holds open while it has the IME module loaded.
inline constexpr wchar_t imeUsersMutexName[] = L"KavelImeUsers";

// The wParam that marks a message as ours.
inline constexpr unsigned messageMarker = 0x8888;

// To the control centre.
inline constexpr unsigned WM_CUSTOMREC = 0x428; // from itself: lParam points to a CommandRecord
inline constexpr unsigned WM_CUSTOMMSG = 0x429; // from another process: see KavelCustomMsg

// To the IME module's UI window.
inline constexpr unsigned WM_IMEUI_TEXT = 0x401;     // text records wait in the shared state
inline constexpr unsigned WM_IMEUI_SHARED = 0x402;   // the control centre has mapped the shared state
inline constexpr unsigned WM_IMEUI_STARTKEY = 0x404; // press Ctrl+Esc, then U, in the application
inline constexpr unsigned WM_IMEUI_REFRESH = 0x801;  // redraw the status window

enum class Command : std::int32_t {
    ownerShow = 11,  // data: the UI window, whose application is being hidden
    focusChild = 12, // show the windows again
    focus = 14,      // data: the UI window to attach to
    uiDestroy = 15,  // data: the UI window that is going away
    speechDone = 34,
    redrawWindow = 42,
    dragMoved = 44,
    dragSized = 45,
    plainKey = 51, // data: a key code
    ignored = 52,
    status = 61, // this and the next two fill KavelImeStatus
    status2 = 62,
    status3 = 63,
    sameSound = 64, // this and the next fill KavelImeSameB5 and KavelImeSameVc
    sameSound2 = 65,
    shiftSpace = 103,
    saveLearning = 105,
    capsLock = 106,
    caretPos = 131, // value, data: x and y on the screen
    markCaretHidden = 151,
    bcode2ph = 152, // data: a Big5 character; fills KavelImeBcode2phStrz
    key = 301,      // value: the key code; data: the key data
    key2 = 302,
    configure = 351,
    quit = 401,
    redraw = 402,
    speakText = 502, // value: 1 when the text continues that of the previous command
    speakClipboard = 503,
    stopSpeech = 504,
    ignored2 = 505,
    readUddName = 523,
    reloadDict = 524,
    addVoc = 531, // this and the next take their word from KavelImeVoc
    delVoc = 532,
    toolbarReset = 551,
};

struct CommandRecord {
    Command command{};
    std::int32_t value = 0;
    std::int32_t data = 0;
};

// The block in which a command crosses processes.
struct KavelCustomMsg {
    static constexpr const char* blockName = "KavelCustomMsg";

    CommandRecord record;
    char text[2000];
};
static_assert(offsetof(KavelCustomMsg, text) == 12 && sizeof(KavelCustomMsg) == 2012);

} // namespace kavel
