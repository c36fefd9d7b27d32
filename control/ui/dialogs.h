// Message boxes, the system's choosers, and starting other programs. Texts are Big5.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// A box only when the setting ShowDebugMsg asks for one; else a brief text in the message window.
void showMsgBox(std::string_view text, UINT type = MB_OK);
// What is wrong with a file or a choice, in the message window for long enough to be read.
void showComplaint(std::string_view text);
// On top of every window. Returns the button that was pressed.
int showWideMsgBox(std::string_view text, UINT type = MB_OK);

// Each chooser gives nothing when the user cancels, or while it is already open.
// The filter is descriptions and patterns, each followed by a '|'.
std::optional<std::string> openFileDialog(const std::wstring& filter, const std::string& initialFolder);
std::optional<COLORREF> chooseColor(HWND owner);

// The folder of the running program, with its closing backslash.
std::string getAppDir();

// True for http and https only.
bool isWebAddress(std::string_view target);

// Opens a web address, a page or a spreadsheet, or starts a program. A path without a drive lies in
// the program's folder. The user is told of a failure.
bool openUrl(const std::string& target, const std::string& parameters = {});

} // namespace kavel
