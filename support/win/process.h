// Other processes, and the system's errors. Nothing here loads the shell, so the IME module may use it.
#pragma once

#include "support/win/handles.h"

#include <string>
#include <string_view>

namespace kavel {

// Windows' own text for an error code, without its line end; `library` names a loaded one with
// codes of its own.
std::wstring systemErrorText(DWORD error, const wchar_t* library = nullptr);
// The same with the file or address that it is about in place of the text's inserts, such as %1.
std::wstring systemReason(DWORD error, std::wstring_view subject);

// Starts a program, whose path may hold blanks. Null when it cannot be started.
OwnedHandle startProgram(const std::string& path, const std::string& arguments = {});

// True while any process holds the named mutex open.
bool mutexExists(const wchar_t* name);

} // namespace kavel
