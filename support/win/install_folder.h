// Where Kavel and its files lie. Paths are in the system's code page.
#pragma once

#include "support/io/file.h"
#include "support/win/handles.h"

#include <string>
#include <string_view>

namespace kavel {

inline constexpr char imeFileName[] = "Kavel6.Ime";
inline constexpr char centreFileName[] = "kavel8.exe";

// The machine-wide values that Setup writes.
inline constexpr char installFolderValue[] = "Directory32";
inline constexpr char centrePathValue[] = "ImeApp";

// The install folder with its closing backslash; empty when Kavel is not installed.
std::string getAppPath();
// The same, or where Kavel is installed when nobody says otherwise.
std::string installFolderOrDefault();
std::string getAppFullPath(std::string_view name);

// The user's phrase file. A relative `UddName` lies in the install folder.
std::string getUddName();

// These end with a backslash.
std::string notesFolder(); // of the reminders; it may not exist yet
std::string windowsFolder();
std::string systemFolder();
std::string tempFolder();

std::string modulePath(HMODULE module);

// Loads a library from the Utils folder, else by its bare name.
OwnedLibrary loadUtilsLibrary(const char* fileName);

// Reads a table of the install folder; nothing when it is missing or damaged.
template <typename Table>
std::optional<Table> loadTBL(std::string_view name = Table::fileName) {
    const std::optional<Bytes> bytes = readFile(getAppFullPath(name));
    return bytes ? Table::parse(*bytes) : std::nullopt;
}

} // namespace kavel
