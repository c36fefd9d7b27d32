// Pressing keys on the user's behalf.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <ranges>

namespace kavel {

// Holds the keys down in order and lets them go in reverse: pressKeys({VK_CONTROL, VK_SPACE}).
inline void pressKeys(std::initializer_list<BYTE> virtualKeys) {
    const auto send = [](BYTE key, DWORD flags) {
        keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags,
                    GetMessageExtraInfo());
    };
    for (const BYTE key : virtualKeys)
        send(key, 0);
    for (const BYTE key : virtualKeys | std::views::reverse)
        send(key, KEYEVENTF_KEYUP);
}

} // namespace kavel
