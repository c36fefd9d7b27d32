// The sender's end of the command block.
#include "support/protocol/centre_client.h"

#include "support/text/big5.h"
#include "support/win/map_mem.h"

namespace kavel {
namespace {

constexpr wchar_t sendingMutexName[] = L"KavelCustomMsgSending";
constexpr wchar_t writingMutexName[] = L"KavelCustomMsgWriting";

// Holds a named mutex. It does not wait for long: the holder may be waiting for the centre, and the
// centre for us, and by then the holder's command has been read.
class Turn {
public:
    explicit Turn(const wchar_t* name) : mutex_(CreateMutexW(nullptr, FALSE, name)) {
        constexpr DWORD patienceMs = 1000;
        const DWORD start = GetTickCount();
        const HANDLE mutex = mutex_.get();
        DWORD woken = WaitForSingleObject(mutex, 0);
        while ((woken == WAIT_TIMEOUT || woken == WAIT_OBJECT_0 + 1) && GetTickCount() - start < patienceMs) {
            MSG ignored; // looking is enough to answer what is sent to our windows
            PeekMessageW(&ignored, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            woken = MsgWaitForMultipleObjects(1, &mutex, FALSE, patienceMs, QS_SENDMESSAGE);
        }
        held_ = woken == WAIT_OBJECT_0 || woken == WAIT_ABANDONED_0;
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        if (held_)
            ReleaseMutex(mutex_.get());
    }

private:
    OwnedHandle mutex_;
    bool held_;
};

void write(KavelCustomMsg& message, const CommandRecord& record, std::string_view text) {
    message.record = record;
    copyText(text, message.text, sizeof message.text);
}

} // namespace

HWND findCentre() {
    return FindWindowW(centreWindowClass, nullptr);
}

bool sendCommand(HWND centre, const CommandRecord& record, std::string_view text, DWORD timeoutMs) {
    if (!IsWindow(centre))
        return false;
    mapMem block; // held until the centre has answered
    auto* message = block.open<KavelCustomMsg>();
    if (!message)
        return false;

    // The speech engine sends from the centre's own thread, and so overtakes any key that is on its way.
    if (GetWindowThreadProcessId(centre, nullptr) == GetCurrentThreadId()) {
        const Turn toWrite(writingMutexName);
        const KavelCustomMsg waiting = *message;
        write(*message, record, text);
        const bool isAnswered = SendMessageW(centre, WM_CUSTOMMSG, messageMarker, 0) != 0;
        *message = waiting;
        return isAnswered;
    }

    // There is one block for all senders: out of turn, one command would be lost and another read twice.
    const Turn toSend(sendingMutexName);
    {
        const Turn toWrite(writingMutexName);
        write(*message, record, text);
    }

    // Both forms let the centre send to our windows while we wait.
    if (timeoutMs == INFINITE)
        return SendMessageW(centre, WM_CUSTOMMSG, messageMarker, 0) != 0;
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(centre, WM_CUSTOMMSG, messageMarker, 0, SMTO_ABORTIFHUNG, timeoutMs,
                               &answer) != 0;
}

} // namespace kavel
