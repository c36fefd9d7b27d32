// What an installation consists of, for the programs that make one, remove one and work on its files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavel {

// Below HKEY_LOCAL_MACHINE.
inline constexpr char uninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavel32";

// Below HKEY_CURRENT_USER: the layouts of the language bar, as the values "1", "2" and so on without a gap.
inline constexpr char preloadKeyPath[] = "Keyboard Layout\\Preload";

inline constexpr wchar_t uninstallDisplayName[] = L"翠嵐輸入法 8";

// The folder of the install tree whose files go into Windows' system folder.
inline constexpr char systemFilesFolder[] = "System";

// The record of what Setup put in place, which is what the uninstaller removes: one path a line, relative
// to the install folder. A path in the folder `systemFilesFolder` stands for a file of the system folder.
inline constexpr char installedListName[] = "Utils\\Installed.lst";

// Where an installed file lies; empty when the path is no plain one below the install folder.
std::string installedPath(const std::string& installFolder, std::string_view listedPath);

std::vector<std::string> readInstalledList(const std::string& installFolder);

// Adds the paths to the record. False when it cannot be written.
[[nodiscard]] bool recordInstalled(const std::string& installFolder, const std::vector<std::string>& paths);

// What the programs make beside the installed files as they run, relative to the install folder.
inline constexpr const char* madeFiles[] = {"KVBOX.UDD", "Kvfnt32.log", "KAVEL.INI", "PHTAB\\KVUDC.TMP",
                                            "SPKTAB\\KvTTS001.wav"};

// The user's phrases, which the phrase editor makes, and the symbol pages, which the user may edit.
inline constexpr char userPhrasesName[] = "KVBOX.UDD";
inline constexpr char symbolTableName[] = "KVSYMBOL.TBL";
// The machine-wide value that holds the stamp of the symbol table as Setup put it in place.
inline constexpr char shippedSymbolsValue[] = "SymbolTableStamp";

// The stamp of a file's contents as text; empty when it cannot be read.
std::string stampTextOf(const std::string& path);
// True when the install folder's symbol table is there and is not the one that Setup put in place, or
// nobody knows which that was.
bool isEditedSymbolTable(const std::string& installFolder);

// The folders that hold the user's own words and readings, as USER.* files.
inline constexpr const char* userFileFolders[] = {"PHTAB", "B5TAB", "SPKTAB"};
inline constexpr char userFilePattern[] = "USER.*";

// Called first in a program that must neither hold the IME module nor start the control centre.
void keepImeOut();

// A loaded library can be neither overwritten nor deleted, but it can be moved to a folder of the same
// drive, from which Windows then removes it at its next start.
bool moveAside(const std::string& path, std::string_view folder);

// Asks a running control centre to quit and waits a while for it. False when it is still there.
bool stopCentre();

} // namespace kavel
