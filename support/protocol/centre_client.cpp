// The sender's end of the command block.
#include "support/protocol/centre_client.h"

#include "support/text/big5.h"
#include "support/win/map_mem.h"

namespace kavel {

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
