// Kavel among Windows' keyboard layouts.
#pragma once

#include "support/win/install_folder.h"

#include <string>
#include <vector>

namespace kavel {

// Below HKEY_LOCAL_MACHINE; it has a subkey for each layout.
inline constexpr char keyboardLayoutsKeyPath[] = "System\\CurrentControlSet\\Control\\Keyboard Layouts";

// The identifiers, such as "E0200404", of the layouts whose IME file is ours.
std::vector<std::string> findKavelLayouts(const char* imeFile = imeFileName);

} // namespace kavel
