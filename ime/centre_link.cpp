// Talking to the control centre, and waiting for it.
#include "ime/centre_link.h"

#include "support/win/install_folder.h"

#include <cstring>
#include <utility>

namespace kavel::ime {
namespace {

constexpr std::size_t maxQueuedKeys = 1000;
constexpr UINT queuePollMs = 100;
constexpr UINT retryStepMs = 50;
constexpr DWORD farewellMs = 3000;

void initialise(KavelShareMem& state) {
    std::memset(&state, 0, sizeof state);
    startShareState(state);
    state.imeMark = 1;
}

// The control centre has windows, so it loads us too, and so does Wine's desktop. Were they to count
// as users, the control centre would never be asked to quit.
bool isApplication() {
    DWORD desktopProcess = 0;
    GetWindowThreadProcessId(GetDesktopWindow(), &desktopProcess);
    return !GetModuleHandleA(centreFileName) && desktopProcess != GetCurrentProcessId();
}

// Services and helper processes load the module too, but nobody types into them.
bool someoneCanType() {
    const HWND focus = GetFocus();
    return IsWindowEnabled(focus) && IsWindowVisible(focus) && IsWindowVisible(GetActiveWindow());
}

} // namespace

CentreLink& centreLink() {
    static CentreLink link;
    return link;
}

void CentreLink::open() {
    silent_ = !isApplication();
    counted_ = !silent_;
    if (counted_)
        users_.join();
    starter_.reset();
}

// We hold the loader's lock, so we never wait long.
void CentreLink::close() {
    if (counted_ && users_.leave()) {
        send(Command::uiDestroy, 0, HandleToLong(uiWindow_), farewellMs);
        send(Command::quit, 1, 0, farewellMs);
    }
    state_ = nullptr;
    block_.closeAll();
}

HWND CentreLink::lookForCentre() {
    const HWND found = silent_ ? nullptr : findCentre();
    if (std::exchange(centre_, found) != found && found)
        starter_.reset();
    return found;
}

bool CentreLink::takesKeys() {
    if (!silent_ && (lookForCentre() ? !starter_.gaveUp() && attachShareMem() : starter_.mayStillCome()))
        return true;
    keyQueue_.clear();
    return false;
}

LineStatus CentreLink::lineStatus() {
    // Keys that wait are as good as a line: an Enter must not overtake them.
    if (!keyQueue_.empty())
        return {.lineEmpty = false, .lineFlag = false};
    if (!centre_ || !attachShareMem())
        return {};
    return {.lineEmpty = state_->lineEmpty != 0,
            .lineFlag = state_->lineFlag == 1,
            .centreBusy = state_->centreBusy == 1,
            .speaking = state_->speaking == 1,
            .caretFollow = state_->caretFollow != 0,
            .isImeOn = state_->ready == 1};
}

KavelShareMem* CentreLink::attachShareMem() {
    if (!state_)
        state_ = block_.open<KavelShareMem>();
    if (state_ && !state_->initialised) {
        initialise(*state_);
        state_->imeUiWnd = HandleToLong(uiWindow_);
    }
    return state_;
}

bool CentreLink::send(Command command, std::int32_t value, std::int32_t data, DWORD timeoutMs) const {
    return !silent_ && sendCommand(findCentre(), {command, value, data}, {}, timeoutMs);
}

void CentreLink::claimFocus(UiHandles window) {
    if (centre_ && attachShareMem() &&
        (centre_ != focusedCentre_ || state_->imeUiWnd != HandleToLong(window.ui)))
        notifyFocus(window);
}

void CentreLink::forwardKey(UiHandles from, std::uint16_t code, std::int32_t data) {
    if (centre_ || keyQueue_.size() < maxQueuedKeys)
        keyQueue_.push_back({Command::key, code, data});
    if (centre_)
        return flushKeyQueue(from);
    SetTimer(from.ui, queueTimer, queuePollMs, nullptr);
    if (keyQueue_.size() == 1)
        tryStartControlCentre(from);
}

void CentreLink::flushKeyQueue(UiHandles from) {
    KillTimer(from.ui, queueTimer);
    claimFocus(from);
    for (const CommandRecord& key : std::exchange(keyQueue_, {}))
        sendCommand(centre_, key);
    starter_.giveUpIfFailed(); // the engine loads its tables at the first key
}

void CentreLink::makeCurrent(HWND ui) {
    uiWindow_ = ui;
    if (lookForCentre() && attachShareMem())
        state_->imeUiWnd = HandleToLong(ui);
}

void CentreLink::notify(Command command, UiHandles window) const {
    send(command, HandleToLong(window.status), HandleToLong(window.ui));
}

void CentreLink::uiCreated(UiHandles window) {
    uiWindow_ = window.ui;
    if (lookForCentre())
        notifyFocus(window);
    else
        scheduleStartRetry(window.ui, 0);
}

void CentreLink::notifyFocus(UiHandles window) {
    KillTimer(window.ui, focusTimer);
    makeCurrent(window.ui);
    focusedCentre_ = lookForCentre();
    const HWND pad = FindWindowW(padWindowClass, nullptr);
    notify(pad && GetParent(pad) == window.ui ? Command::focusChild : Command::focus, window);
}

void CentreLink::notifyActivate(UiHandles window) {
    makeCurrent(window.ui);
    if (lookForCentre())
        notify(Command::focusChild, window);
    else
        scheduleStartRetry(window.ui, retryStepMs);
}

bool CentreLink::notifyDeactivate(UiHandles window) {
    KillTimer(window.ui, focusTimer);
    KillTimer(window.ui, startTimer);
    notify(Command::ownerShow, window);
    return lookForCentre() != nullptr;
}

void CentreLink::notifyUiDestroy(HWND ui) {
    if (ui == uiWindow_)
        keyQueue_.clear();
    notify(Command::uiDestroy, {ui});
}

void CentreLink::onTimer(UiHandles window, UINT_PTR timer) {
    if (timer == focusTimer)
        notifyFocus(window);
    else if (timer == startTimer)
        tryStartControlCentre(window);
    else if (!takesKeys() || keyQueue_.empty())
        KillTimer(window.ui, timer);
    else if (lookForCentre())
        flushKeyQueue(window);
}

void CentreLink::scheduleStartRetry(HWND ui, UINT step) {
    if (const std::optional<UINT> delayMs = silent_ ? std::nullopt : starter_.nextAttempt(step))
        SetTimer(ui, startTimer, *delayMs, nullptr);
}

void CentreLink::tryStartControlCentre(UiHandles window) {
    KillTimer(window.ui, startTimer);
    if (!someoneCanType())
        return;
    if (lookForCentre()) {
        notifyFocus(window);
        notifyActivate(window);
        return;
    }
    uiWindow_ = window.ui;
    starter_.start();
    scheduleStartRetry(window.ui, retryStepMs);
}

} // namespace kavel::ime
