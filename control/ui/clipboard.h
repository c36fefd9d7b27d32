// Text on the clipboard.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// Tells the user, and gives nothing, when the clipboard cannot be opened or holds no text.
std::optional<std::wstring> getClipboardText(HWND owner);

} // namespace kavel
