// Sending the control centre a command from another process.
#pragma once

#include "support/protocol/commands.h"

#include <windows.h>

#include <string_view>

namespace kavel {

// Null while no control centre runs.
HWND findCentre();

// Returns once the centre has carried the command out; false when it could not be sent, or was not
// answered in time. The text is cut to what the block holds.
bool sendCommand(HWND centre, const CommandRecord& record, std::string_view text = {},
                 DWORD timeoutMs = INFINITE);

inline bool sendCommand(Command command, std::int32_t value = 0, std::int32_t data = 0) {
    return sendCommand(findCentre(), {command, value, data});
}

} // namespace kavel
