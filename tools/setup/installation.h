// What an installation consists of, for the program that makes one and the program that removes it.
#pragma once

#include <string>
#include <vector>

namespace kavel {

// Below HKEY_LOCAL_MACHINE.
inline constexpr char uninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavel32";

// The folder of the install tree whose files go into Windows' system folder.
inline constexpr char systemFilesFolder[] = "System";

// The files below a folder, by their paths relative to it.
std::vector<std::string> listFiles(const std::string& folder);

// Asks a running control centre to quit and waits a while for it. False when it is still there.
bool stopCentre();

} // namespace kavel
