// Deleting what is on the record of the installation, what the programs made, and the folders left empty.
#include "tools/uninstall/remove_files.h"

#include "support/formats/notes_file.h"
#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/shell.h"
#include "tools/setup/installation.h"

#include <algorithm>

namespace kavel {
namespace {

// Another input method of ours may be using it.
constexpr char speechLibrary[] = "KVVC32.DLL";
constexpr char speechSharingIme[] = "Kvwx.IME";

// The control centre writes it, with the text that the user last looked up.
constexpr char queryPage[] = "ChinaBig5.htm";

// The reminders' file and the one that it is written through.
constexpr const char* notesFiles[] = {NotesFile::fileName, "KvLogo.tmp"};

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
    return fileExist(tableFolder, userFilePattern).has_value();
}

std::vector<std::string> ownFilesOfUser(const std::string& installFolder) {
    std::vector<std::string> files;
    for (const std::string& path : {notesFolder() + NotesFile::fileName, installFolder + userPhrasesName}) {
        if (fileExists(path))
            files.push_back(path);
    }
    for (const FolderEntry& entry : listFolder(installFolder, damagedPhrasesPattern)) {
        if (!entry.isFolder && isDamagedPhrasesName(entry.name))
            files.push_back(installFolder + entry.name);
    }
    for (const ShippedUserFile& file : shippedUserFiles) {
        if (isEditedFile(installFolder, file))
            files.push_back(installFolder + file.name);
    }
    return files;
}

void FileRemover::removeAll(const KeptFiles& kept) {
    for (const std::string& file : kept.files) {
        kept_.push_back(file);
        kept_.push_back(backupPathOf(file));
    }
    for (const std::string& listed : readInstalledList(folder_))
        removeInstalled(listed);
    for (const char* name : madeFiles)
        removeWithBackup(folder_ + name);
    for (const std::string& path : ownFilesOfUser(folder_))
        removeWithBackup(path);
    for (const char* tables : userFileFolders) {
        if (std::ranges::none_of(kept.folders,
                                 [&](const std::string& name) { return equalIgnoringCase(name, tables); }))
            removeUserFiles(tables);
    }
    removeNotes();
    remove(tempFolder() + queryPage);
    remove(folder_ + installedListName);
    removeEmptyFolders();
}

void FileRemover::removeInstalled(const std::string& listedPath) {
    const std::string path = installedPath(folder_, listedPath);
    if (path.empty())
        return; // a damaged record does not make us delete something else
    if (!path.starts_with(folder_)) {
        if (!equalIgnoringCase(fileNameOf(path), speechLibrary) ||
            !fileExists(systemFolder() + speechSharingIme))
            remove(path);
        return;
    }
    removeWithBackup(path);
}

void FileRemover::removeUserFiles(const std::string& tableFolder) {
    const std::string tables = folder_ + tableFolder;
    for (const FolderEntry& entry : listFolder(tables, userFilePattern)) {
        if (!entry.isFolder)
            remove(joinPath(tables, entry.name));
    }
}

// The folders above the notes' may hold other programs' data.
void FileRemover::removeNotes() {
    for (const char* name : notesFiles)
        remove(notesFolder() + name);
    for (std::string folder = notesFolder(); folder.size() > windowsFolder().size();
         folder = parentOf(folder)) {
        if (!removeIfEmpty(folder))
            break;
    }
}

// The deepest first, so that a folder that held only folders goes too.
void FileRemover::removeEmptyFolders() {
    std::set<std::string> folders;
    for (std::string folder : touched_) {
        for (; folder.size() > folder_.size() && folder.starts_with(folder_); folder = parentOf(folder))
            folders.insert(folder);
    }
    std::vector<std::string> deepestFirst(folders.begin(), folders.end());
    std::ranges::sort(deepestFirst, std::greater<>{}, &std::string::size);
    for (const std::string& folder : deepestFirst)
        removeIfEmpty(folder);
    removeIfEmpty(folder_);
}

void FileRemover::removeWithBackup(const std::string& path) {
    remove(path);
    remove(backupPathOf(path));
}

// A file that is in use goes when Windows next starts.
void FileRemover::remove(const std::string& path) {
    if (!fileExists(path) ||
        std::ranges::any_of(kept_, [&](const std::string& kept) { return equalIgnoringCase(kept, path); }))
        return;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!removeFile(path) && MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
        ++waiting_;
    touched_.insert(std::string(folderOf(path)));
    progress_.checkProgressing();
}

bool FileRemover::removeIfEmpty(const std::string& folder) {
    if (!RemoveDirectoryA(folder.c_str()))
        return false;
    progress_.checkProgressing();
    return true;
}

} // namespace kavel
