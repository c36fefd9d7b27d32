// The records and calls that IMM32 offers to an input method. The compiler's headers lack them.
#pragma once

#include <windows.h>

#include <imm.h>

struct INPUTCONTEXT {
    HWND hWnd;
    BOOL fOpen;
    POINT ptStatusWndPos;
    POINT ptSoftKbdPos;
    DWORD fdwConversion;
    DWORD fdwSentence;
    LOGFONTW lfFont;
    COMPOSITIONFORM cfCompForm;
    CANDIDATEFORM cfCandForm[4];
    HIMCC hCompStr;
    HIMCC hCandInfo;
    HIMCC hGuideLine;
    HIMCC hPrivate;
    DWORD dwNumMsgBuf;
    HIMCC hMsgBuf;
    DWORD fdwInit;
    DWORD dwReserve[3];
};

struct IMEINFO {
    DWORD dwPrivateDataSize;
    DWORD fdwProperty;
    DWORD fdwConversionCaps;
    DWORD fdwSentenceCaps;
    DWORD fdwUICaps;
    DWORD fdwSCSCaps;
    DWORD fdwSelectCaps;
};

struct COMPOSITIONSTRING {
    // A length, in characters or bytes, and an offset from the start of the record.
    struct Area {
        DWORD length;
        DWORD offset;
    };

    DWORD dwSize;
    Area compReadAttr, compReadClause, compReadStr;
    Area compAttr, compClause, compStr;
    DWORD dwCursorPos;
    DWORD dwDeltaStart;
    Area resultReadClause, resultReadStr;
    Area resultClause, resultStr;
    Area privateData;
};

struct TRANSMSG {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct TRANSMSGLIST {
    UINT uMsgCount; // the room, on the way in
    TRANSMSG TransMsg[1];
};

// The two words of a UI window.
inline constexpr int IMMGWLP_IMC = 0;
inline constexpr int IMMGWLP_PRIVATE = sizeof(LONG_PTR);

inline constexpr DWORD IME_PROP_KBD_CHAR_FIRST = 0x2;
inline constexpr DWORD IME_PROP_IGNORE_UPKEYS = 0x4;
inline constexpr DWORD IME_PROP_NEED_ALTKEY = 0x8;
inline constexpr DWORD IME_SYSINFO_WINLOGON = 0x1;
inline constexpr DWORD INIT_CONVERSION = 0x2;

extern "C" {
INPUTCONTEXT* WINAPI ImmLockIMC(HIMC context);
BOOL WINAPI ImmUnlockIMC(HIMC context);
HIMCC WINAPI ImmCreateIMCC(DWORD size);
HIMCC WINAPI ImmDestroyIMCC(HIMCC block);
HIMCC WINAPI ImmReSizeIMCC(HIMCC block, DWORD size);
DWORD WINAPI ImmGetIMCCSize(HIMCC block);
void* WINAPI ImmLockIMCC(HIMCC block);
BOOL WINAPI ImmUnlockIMCC(HIMCC block);
BOOL WINAPI ImmGenerateMessage(HIMC context);
}
