// Keeping the settings ImeAlive and ImeAppQuit.
#include "ime/module_users.h"

#include "support/protocol/centre_client.h"
#include "support/win/process.h"
#include "support/win/registry.h"

#include <algorithm>

namespace kavel::ime {
namespace {

constexpr char countSetting[] = "ImeAlive";
constexpr char quitSetting[] = "ImeAppQuit";

} // namespace

void ModuleUsers::join() {
    const bool isFirst = !mutexExists(imeUsersMutexName);
    presence_.reset(CreateMutexW(nullptr, FALSE, imeUsersMutexName));
    if (isFirst || !findCentre())
        userReg().delSz(quitSetting);
    saveRegInt(countSetting, isFirst ? 1 : getRegInt(countSetting, 0) + 1);
}

bool ModuleUsers::leave() {
    presence_.reset();
    if (mutexExists(imeUsersMutexName)) {
        saveRegInt(countSetting, std::max(1, getRegInt(countSetting, 0) - 1));
        return false;
    }
    userReg().delSz(countSetting);
    saveRegInt(quitSetting, 1);
    return true;
}

} // namespace kavel::ime
