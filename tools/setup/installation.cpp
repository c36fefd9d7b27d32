// Getting the control centre out of the way.
#include "tools/setup/installation.h"

#include "support/protocol/centre_client.h"
#include "support/win/handles.h"

#include <imm.h>

namespace kavel {

void keepImeOut() {
    constexpr DWORD everyThread = static_cast<DWORD>(-1);
    ImmDisableIME(everyThread);
}

bool stopCentre() {
    constexpr DWORD patienceMs = 15'000;
    const HWND centre = findCentre();
    DWORD processId = 0;
    if (!centre || !GetWindowThreadProcessId(centre, &processId))
        return true;
    const OwnedHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    sendCommand(centre, {Command::quit}, {}, patienceMs);
    return process ? WaitForSingleObject(process.get(), patienceMs) == WAIT_OBJECT_0 : !IsWindow(centre);
}

} // namespace kavel
