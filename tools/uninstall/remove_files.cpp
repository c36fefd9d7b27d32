// The lists of what is ours, and the deleting.
#include "tools/uninstall/remove_files.h"

#include "support/io/path.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/shell.h"

namespace kavel {
namespace {

constexpr const char* systemFiles[] = {imeFileName, "KVRC32.DLL", "KVPH32.DLL", "KVBF32.DLL", "KVVCAPI.DLL"};
constexpr char speechLibrary[] = "KVVC32.DLL";
constexpr char speechSharingIme[] = "Kvwx.IME";

constexpr const char* ownFolders[] = {"Utils", "Help"};
constexpr char speechFolder[] = "SPKTAB";

// What goes from a table folder whose other files stay.
constexpr const char* tableFiles[] = {"C2B.TAB",   "P2B.TAB",    "CAMN.TAB",   "ENV.TAB",      "BATCH.TAB",
                                      "KAVEL.TAB", "PHRASE.TAB", "GNRULE.TAB", "KVDIC.EXE",    "S2P.TAB",
                                      "B2P.TAB",   "OKMAIN.NDX", "OKMAIN.WAV", "B5EFAKEB5.TBL"};

// Directly in the install folder, which may be one that other programs use too. Each goes with its
// backup. The second list is the user's work.
constexpr const char* programFiles[] = {centreFileName, "kvtbar2.dll",    "Setup.exe",   "NOTICE.txt",
                                        "KAVEL.INI",    "Kvfnt32.log",    "B5INF.TBL",   "B5EUNI.TBL",
                                        "GBINF.TBL",    "QzPhonetic.TBL", "PH.TBL",      "PY.TBL",
                                        "CJ.TBL",       "PH_B5E.TBL",     "PY_B5E.TBL",  "CJ_B5E.TBL",
                                        "KVSTROKE.TBL", "GRPCLEAN.EXE",   "PMGRPAPI.DLL"};
constexpr const char* userFiles[] = {"KVBOX.UDD", "KVSYMBOL.TBL", "KVIDM.IDM", "Keydef", "KvTTS001.wav"};

// The control centre writes it, with the text that the user last looked up.
constexpr char queryPage[] = "ChinaBig5.htm";

std::string parentOf(const std::string& folder) {
    const std::string path = asFolder(folder);
    return std::string(folderOf(std::string_view(path).substr(0, path.size() - 1)));
}

} // namespace

bool isInstallFolder(const std::string& folder) {
    constexpr std::size_t rootLength = 3; // C:\ and the like
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(folder.c_str(), sizeof full, full, nullptr);
    return length > rootLength && length < sizeof full && folder == full &&
           (fileExists(folder + centreFileName) || fileExists(folder + "Utils\\Uninstkv.exe"));
}

bool hasUserFiles(const std::string& tableFolder) {
    return fileExist(tableFolder, "USER.*").has_value();
}

void FileRemover::removeAll(KeptFiles kept) {
    const bool keepUserFiles = kept.phonetic || kept.shape;
    removeSystemFiles();
    for (const char* name : ownFolders)
        removeDir(folder_ + name);
    removeTables(phoneticFolder, kept.phonetic);
    removeTables(shapeFolder, kept.shape);
    removeTables(speechFolder, keepUserFiles);
    if (!keepUserFiles)
        removeDir(notesFolder());
    removeEmptyNotesFolders();
    removeLooseFiles(keepUserFiles);
    remove(tempFolder() + queryPage);
    removeIfEmpty(folder_);
}

void FileRemover::removeSystemFiles() {
    for (const char* name : systemFiles)
        remove(systemFolder() + name);
    if (!fileExists(systemFolder() + speechSharingIme))
        remove(systemFolder() + speechLibrary);
}

void FileRemover::removeTables(const char* name, bool keepUserFiles) {
    if (!keepUserFiles)
        return removeDir(folder_ + name);
    for (const char* table : tableFiles)
        remove(joinPath(folder_ + name, table));
    removeIfEmpty(folder_ + name);
}

// The folders above ours may hold other programs' data.
void FileRemover::removeEmptyNotesFolders() {
    for (std::string folder = notesFolder(); folder.size() > windowsFolder().size();
         folder = parentOf(folder))
        removeIfEmpty(folder);
}

void FileRemover::removeLooseFiles(bool keepUserFiles) {
    std::vector<const char*> names(std::begin(programFiles), std::end(programFiles));
    if (!keepUserFiles)
        names.insert(names.end(), std::begin(userFiles), std::end(userFiles));
    for (const char* name : names) {
        remove(folder_ + name);
        remove(backupPathOf(folder_ + name));
    }
}

void FileRemover::removeDir(const std::string& folder) {
    // A link goes, and what it points to stays.
    if (!(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT)) {
        for (const FolderEntry& entry : listFolder(folder)) {
            if (entry.isFolder)
                removeDir(joinPath(folder, entry.name));
            else
                remove(joinPath(folder, entry.name));
        }
    }
    if (folderExists(folder) && !RemoveDirectoryA(folder.c_str()))
        MoveFileExA(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    progress_.checkProgressing();
}

// A file that is in use goes when Windows next starts.
void FileRemover::remove(const std::string& path) {
    if (!fileExists(path))
        return;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!removeFile(path))
        MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    progress_.checkProgressing();
}

void FileRemover::removeIfEmpty(const std::string& folder) {
    if (RemoveDirectoryA(folder.c_str()))
        progress_.checkProgressing();
}

} // namespace kavel
