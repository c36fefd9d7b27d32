// Taking Kavel out of the registry.
#pragma once

#include <string>

namespace kavel {

// Unloads and deletes every keyboard layout of that IME file, and takes it off the user's list.
void removeKavelReg(const char* imeFile);

// The settings, the install folder's entry in WIN.INI, and the entries in Windows' list of programs.
void removeProductReg();

// Where the previous version was installed, with its closing backslash.
std::string getPrevPath();

} // namespace kavel
