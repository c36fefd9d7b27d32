// The sender's end of the command block.
#include "support/protocol/centre_client.h"

#include "support/text/big5.h"
#include "support/win/map_mem.h"

namespace kavel {
namespace {

// All senders share one block, so they take turns: else one that asks for the line's text while the user
// types would wipe out a key, or have it typed twice.
class SendersTurn {
public:
    SendersTurn() : mutex_(CreateMutexW(nullptr, FALSE, L"KavelCustomMsgTurn")), isOurs_(mutex_ && await()) {}
    SendersTurn(const SendersTurn&) = delete;
    SendersTurn& operator=(const SendersTurn&) = delete;
    ~SendersTurn() {
        if (isOurs_)
            ReleaseMutex(mutex_.get());
    }

private:
    // The centre may be waiting for us on the other sender's behalf. So sent messages are let through,
    // and after a while, when the centre has long read the block, we go ahead.
    bool await() const {
        constexpr DWORD patienceMs = 1000;
        const HANDLE mutex = mutex_.get();
        for (DWORD start = GetTickCount(), waited = 0; waited < patienceMs; waited = GetTickCount() - start) {
            const DWORD woken =
                MsgWaitForMultipleObjects(1, &mutex, FALSE, patienceMs - waited, QS_SENDMESSAGE);
            if (woken != WAIT_OBJECT_0 + 1)
                return woken == WAIT_OBJECT_0 || woken == WAIT_ABANDONED_0;
            MSG unused;
            PeekMessageW(&unused, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        return false;
    }

    OwnedHandle mutex_;
    bool isOurs_;
};

} // namespace

HWND findCentre() {
    return FindWindowW(centreWindowClass, nullptr);
}

bool sendCommand(HWND centre, const CommandRecord& record, std::string_view text, DWORD timeoutMs) {
    if (!IsWindow(centre))
        return false;
    const SendersTurn turn;
    mapMem block; // held until the centre has answered
    auto* message = block.open<KavelCustomMsg>();
    if (!message)
        return false;
    const KavelCustomMsg waiting = *message;
    message->record = record;
    copyText(text, message->text, sizeof message->text);

    // The speech engine sends from the centre's own thread, and so overtakes any key that is on its way.
    if (GetWindowThreadProcessId(centre, nullptr) == GetCurrentThreadId()) {
        const bool isAnswered = SendMessageW(centre, WM_CUSTOMMSG, messageMarker, 0) != 0;
        if (message->record.command == record.command)
            *message = waiting;
        return isAnswered;
    }

    // Both forms let the centre send to our windows while we wait.
    if (timeoutMs == INFINITE)
        return SendMessageW(centre, WM_CUSTOMMSG, messageMarker, 0) != 0;
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(centre, WM_CUSTOMMSG, messageMarker, 0, SMTO_ABORTIFHUNG, timeoutMs,
                               &answer) != 0;
}

} // namespace kavel
