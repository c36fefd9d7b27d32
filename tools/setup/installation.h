// What an installation consists of, for the programs that make one, remove one and work on its files.
#pragma once

#include <string>

namespace kavel {

// Below HKEY_LOCAL_MACHINE.
inline constexpr char uninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavel32";

// Below HKEY_CURRENT_USER: the layouts of the language bar, as the values "1", "2" and so on without a gap.
inline constexpr char preloadKeyPath[] = "Keyboard Layout\\Preload";

inline constexpr wchar_t uninstallDisplayName[] = L"翠嵐輸入法 8";

// The folder of the install tree whose files go into Windows' system folder.
inline constexpr char systemFilesFolder[] = "System";

// The registered install folder, else the usual one. It ends with a backslash.
std::string installFolderOrDefault();

// Called first in a program that must neither hold the IME module nor start the control centre.
void keepImeOut();

// A loaded library can be neither overwritten nor deleted, but it can be moved to a folder of the same
// drive, from which Windows then removes it at its next start.
bool moveAside(const std::string& path, std::string_view folder);

// Asks a running control centre to quit and waits a while for it. False when it is still there.
bool stopCentre();

} // namespace kavel
