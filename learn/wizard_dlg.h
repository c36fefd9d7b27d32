// The dialog that asks which files to learn from.
#pragma once

#include <windows.h>

#include <string>

namespace kavel::learn {

// A path or a pattern; empty when the user gives none.
std::string askForFiles(HWND owner, const std::string& initialFolder);

} // namespace kavel::learn
