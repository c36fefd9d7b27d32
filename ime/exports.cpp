// Kavel6.Ime, which Windows loads into every application that types with Kavel: its entry point, and
// the exports that have nothing to do with keys.
#include "ime/input_context.h"
#include "ime/resource.h"
#include "ime/settings.h"
#include "ime/ui_window.h"
#include "ime/window_classes.h"
#include "support/win/module.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::ime;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    guarded([&] {
        if (reason == DLL_PROCESS_ATTACH) {
            centreLink().open();
            registerWindowClasses();
        } else if (reason == DLL_PROCESS_DETACH) {
            unregisterWindowClasses();
            centreLink().close();
        }
    });
    return TRUE;
}

KAVEL_EXPORT BOOL WINAPI ImeInquire(IMEINFO* info, wchar_t* uiClass, DWORD systemFlags) {
    if (!info)
        return FALSE;
    *info = {.dwPrivateDataSize = sizeof(ImePrivate),
             .fdwProperty =
                 IME_PROP_KBD_CHAR_FIRST | IME_PROP_IGNORE_UPKEYS | IME_PROP_NEED_ALTKEY | IME_PROP_UNICODE,
             .fdwConversionCaps = IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE | IME_CMODE_SOFTKBD |
                                  IME_CMODE_NOCONVERSION | IME_CMODE_EUDC,
             .fdwSentenceCaps = IME_SMODE_PHRASEPREDICT,
             .fdwUICaps = 0,
             .fdwSCSCaps = SCS_CAP_COMPSTR | SCS_CAP_MAKEREAD,
             .fdwSelectCaps = 0};
    return guarded(false, [&] {
        // A control centre on the logon screen would offer its file dialogs with the system's rights.
        if (systemFlags & IME_SYSINFO_WINLOGON)
            centreLink().keepSilent();
        settleOutputCode();
        const std::wstring name = className(IDS_UI_CLASS);
        std::copy_n(name.c_str(), name.size() + 1, uiClass);
        return true;
    });
}

KAVEL_EXPORT BOOL WINAPI ImeSelect(HIMC handle, BOOL selecting) {
    if (!handle)
        return TRUE;
    return guarded(false, [&] {
        InputContext context(handle);
        if (!context || (selecting && !context.initCompositionRecord()))
            return false;
        context.resetCandidateForm();
        if (!selecting)
            return true;
        context->fOpen = TRUE;
        // Wine begins with every mode that we are capable of, and one of them is not to convert.
        if (!(context->fdwInit & INIT_CONVERSION))
            context->fdwConversion = IME_CMODE_NATIVE;
        context->fdwInit |= INIT_CONVERSION;
        centreLink().tryAfresh();
        return true;
    });
}

KAVEL_EXPORT BOOL WINAPI ImeSetActiveContext(HIMC context, BOOL active) {
    guarded([&] {
        if (const std::shared_ptr<UiWindow> ui = context && active ? UiWindow::serving(context) : nullptr)
            ui->onContextActivated();
    });
    return TRUE;
}

KAVEL_EXPORT BOOL WINAPI NotifyIME(HIMC context, DWORD /*action*/, DWORD /*index*/, DWORD /*value*/) {
    return static_cast<bool>(InputContext(context));
}

// The control centre shows the settings. Nothing has changed yet when this returns, hence FALSE.
KAVEL_EXPORT BOOL WINAPI ImeConfigure(HKL, HWND, DWORD /*mode*/, void*) {
    guarded([] { centreLink().send(Command::configure); });
    return FALSE;
}

KAVEL_EXPORT BOOL WINAPI ImeDestroy(UINT reserved) {
    return reserved == 0;
}

// IMM32 loads no module that lacks one of these.

KAVEL_EXPORT LRESULT WINAPI ImeEscape(HIMC, UINT, void*) {
    return 0;
}

KAVEL_EXPORT DWORD WINAPI ImeConversionList(HIMC, const wchar_t*, CANDIDATELIST*, DWORD, UINT) {
    return 0;
}

KAVEL_EXPORT BOOL WINAPI ImeSetCompositionString(HIMC, DWORD, const void*, DWORD, const void*, DWORD) {
    return FALSE;
}

KAVEL_EXPORT BOOL WINAPI ImeRegisterWord(const wchar_t*, DWORD, const wchar_t*) {
    return FALSE;
}

KAVEL_EXPORT BOOL WINAPI ImeUnregisterWord(const wchar_t*, DWORD, const wchar_t*) {
    return FALSE;
}

KAVEL_EXPORT UINT WINAPI ImeGetRegisterWordStyle(UINT, STYLEBUFW*) {
    return 0;
}

KAVEL_EXPORT UINT WINAPI ImeEnumRegisterWord(REGISTERWORDENUMPROCW, const wchar_t*, DWORD, const wchar_t*,
                                             void*) {
    return 0;
}
