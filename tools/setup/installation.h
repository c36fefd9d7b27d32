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

// The user's phrases, which the phrase editor makes.
inline constexpr char userPhrasesName[] = "KVBOX.UDD";
// Where the phrase editor puts a phrase file that it cannot read, so that the user may still mend it:
// KVBOX.BAD, or KVBOX-1.BAD and so on when that is taken.
bool isDamagedPhrasesName(std::string_view fileName);
inline constexpr char damagedPhrasesPattern[] = "KVBOX*.BAD";

// Files that we ship and that are the user's once they are no longer ours: the symbol pages, which the
// user edits, and the idioms, which the menu offers to edit. Setup keeps the stamp of each as it put it in
// place in a machine-wide value.
struct ShippedUserFile {
    const char* name;
    const char* stampValue;
};
inline constexpr ShippedUserFile symbolTable{"KVSYMBOL.TBL", "SymbolTableStamp"};
inline constexpr ShippedUserFile idiomFile{"KVIDM.IDM", "IdiomFileStamp"};
inline constexpr ShippedUserFile shippedUserFiles[] = {symbolTable, idiomFile};

// The stamp of a file's contents as text; empty when it cannot be read.
std::string stampTextOf(const std::string& path);
// True when the install folder's file is there and is not the one that Setup put in place, or nobody
// knows which that was.
bool isEditedFile(const std::string& installFolder, const ShippedUserFile& file);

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
