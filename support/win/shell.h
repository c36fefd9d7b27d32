// Opening documents, choosing and finding files, and the small windows that every tool needs.
#pragma once

#include "support/io/bytes.h"
#include "support/win/process.h"

#include <optional>
#include <string>

namespace kavel {

// What to tell when a file, a program or a web address cannot be opened: which one, and Windows' reason.
std::wstring cannotOpenText(const std::string& target, DWORD error);

enum class ShowErrors { no, yes };

// Opens a document, a program or a web address as the shell would. A name without a drive or scheme
// is looked for in the install folder.
bool runExternal(const std::string& name, const std::string& parameters, ShowErrors showErrors);

// The 8.3 name of a file or folder (its long name when it has none), or nothing when it is not there.
std::optional<std::string> fileExist(const std::string& folder, const std::string& name);

// Asks for a file that exists. The filter is descriptions and patterns, each followed by a '|', and
// the one shown first is the given one, counted from 1. Nothing when the user cancels, or while the
// dialog is already open.
std::optional<std::string> getFile(HWND owner, std::wstring filter, const std::string& initialFolder,
                                   const std::wstring& title, int shownFilter = 1);

// The contents of a file that an editor will save over: empty when there is none yet, and nothing,
// after telling the user, when it is there and cannot be read.
std::optional<Bytes> readForEditing(const std::string& path, const wchar_t* caption);

// Asks for a folder, with the shell's browser. Nothing when the user cancels.
std::optional<std::string> getFolder(HWND owner, const std::wstring& instruction);

// A class for a grey window that redraws when resized; the caller adds the procedure.
WNDCLASSW plainWindowClass(const wchar_t* className);

// Shows the hourglass while it lives.
class WaitCursor {
public:
    WaitCursor() = default;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
};

} // namespace kavel
