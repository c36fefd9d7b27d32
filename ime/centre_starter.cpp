// The attempts to start the control centre.
#include "ime/centre_starter.h"

#include "support/protocol/commands.h"
#include "support/win/install_folder.h"
#include "support/win/process.h"
#include "support/win/registry.h"
#include "support/win/shell.h"

namespace kavel::ime {
namespace {

constexpr int defaultAttempts = 50;
constexpr UINT defaultDelayMs = 300;
constexpr UINT shortestDelayMs = 10;

// Empty when the program is not there.
std::string findCentreProgram() {
    std::string path = machineReg().getSz(centrePathValue);
    if (path.empty())
        path = getAppFullPath(centreFileName);
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "" : path;
}

bool centreLives() {
    return mutexExists(centreMutexName);
}

} // namespace

void CentreStarter::reset() {
    attemptsLeft_ = getRegInt("TryKavelN", defaultAttempts);
    delayMs_ = static_cast<UINT>(getRegInt("ActiveKavelTm", defaultDelayMs));
    if (delayMs_ < shortestDelayMs)
        delayMs_ = defaultDelayMs;
    gaveUp_ = false;
    started_.reset();
}

std::optional<UINT> CentreStarter::nextAttempt(UINT step) {
    gaveUp_ = gaveUp_ || attemptsLeft_ <= 0;
    if (gaveUp_)
        return std::nullopt;
    --attemptsLeft_;
    return delayMs_ += step;
}

void CentreStarter::start() {
    if (started_ || centreLives() || !mayStillCome())
        return;
    const WaitCursor waiting;
    started_ = startProgram(findCentreProgram(), "ShowIme");
    gaveUp_ = !started_;
}

void CentreStarter::giveUpIfFailed() {
    constexpr int showingLastWords = -1;
    const bool endedAtOnce = started_ && WaitForSingleObject(started_.get(), 0) == WAIT_OBJECT_0;
    if (centreLives() ? getRegInt("AppRunning", 0) == showingLastWords : endedAtOnce)
        gaveUp_ = true;
}

bool CentreStarter::mayStillCome() {
    giveUpIfFailed();
    return !gaveUp_ && (centreLives() || !findCentreProgram().empty());
}

} // namespace kavel::ime
