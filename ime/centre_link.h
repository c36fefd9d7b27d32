// This process's link to the control centre: the shared state, the notices about focus, and the keys,
// which wait here while no control centre runs.
#pragma once

#include "ime/centre_starter.h"
#include "ime/key_decision.h"
#include "ime/module_users.h"
#include "support/protocol/centre_client.h"
#include "support/protocol/shared_state.h"
#include "support/win/map_mem.h"

#include <vector>

namespace kavel::ime {

// The timers of a UI window.
enum Timer : UINT_PTR { focusTimer = 71, startTimer = 82, queueTimer = 84 };

// A UI window as the control centre hears of it.
struct UiHandles {
    HWND ui = nullptr;
    HWND status = nullptr;
};

class CentreLink {
public:
    // When the module is loaded and unloaded.
    void open();
    void close();
    // From now on no key is taken, nothing is sent and nothing is started.
    void keepSilent() { silent_ = true; }
    // The user has chosen Kavel anew, so a control centre that would not start gets another chance.
    void tryAfresh() { starter_.reset(); }

    // False when keys would go nowhere, and so belong to the application. Every key begins here: the
    // calls that follow rely on the control centre that this has found.
    bool takesKeys();
    LineStatus lineStatus();
    // Null when the block cannot be mapped.
    KavelShareMem* attachShareMem();

    bool send(Command command, std::int32_t value = 0, std::int32_t data = 0,
              DWORD timeoutMs = INFINITE) const;
    // Makes sure that the control centre serves this window, whatever notices went astray.
    void claimFocus(UiHandles window);
    void forwardKey(UiHandles from, std::uint16_t code, std::int32_t data);

    void uiCreated(UiHandles window);
    void notifyFocus(UiHandles window);
    void notifyActivate(UiHandles window);
    // False when no control centre heard it.
    bool notifyDeactivate(UiHandles window);
    void notifyUiDestroy(HWND ui);

    void onTimer(UiHandles window, UINT_PTR timer);

private:
    HWND lookForCentre();
    void makeCurrent(HWND ui);
    void notify(Command command, UiHandles window) const;
    void scheduleStartRetry(HWND ui, UINT step);
    void tryStartControlCentre(UiHandles window);
    void flushKeyQueue(UiHandles from);

    bool silent_ = false;
    bool counted_ = false;
    ModuleUsers users_;
    CentreStarter starter_;
    mapMem block_;
    KavelShareMem* state_ = nullptr;
    HWND uiWindow_ = nullptr;
    HWND centre_ = nullptr;        // as it was last found
    HWND focusedCentre_ = nullptr; // the one that was last told where the focus is
    std::vector<CommandRecord> keyQueue_;
};

CentreLink& centreLink();

} // namespace kavel::ime
