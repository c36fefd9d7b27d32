// Text on the clipboard.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// Tells the user, and gives nothing, when the clipboard cannot be opened or holds no text.
std::optional<std::wstring> getClipboardText(HWND owner);

// In simplified characters when that is the output code.
bool copyTextToClipboard(std::string_view big5);

// Keeps the clipboard's text, and puts it back once.
void saveClipboardText();
void restoreClipboardText();

} // namespace kavel
