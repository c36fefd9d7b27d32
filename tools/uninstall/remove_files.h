// Deleting the files of an installation, and no others.
#pragma once

#include "support/win/progress_wnd.h"

#include <set>
#include <string>
#include <vector>

namespace kavel {

// The folder is an absolute path below a root, and Kavel's files are in it.
bool isInstallFolder(const std::string& folder);

bool hasUserFiles(const std::string& tableFolder);

// The user's own files beside the words: the reminders, the phrases with those that the phrase editor
// could not read, and the symbol pages and the idioms when they are no longer ours. Those that are there.
std::vector<std::string> ownFilesOfUser(const std::string& installFolder);

struct KeptFiles {
    std::vector<std::string> folders; // by their names in `userFileFolders`, whose USER.* files stay
    std::vector<std::string> files;   // of ownFilesOfUser, which stay with their backups
};

// What Setup installed goes, with what the programs made of it or beside it. A folder goes when that
// leaves it empty. Each file and folder that goes counts one unit of the progress.
class FileRemover {
public:
    FileRemover(std::string installFolder, progressWnd& progress)
        : folder_(std::move(installFolder)), progress_(progress) {}

    void removeAll(const KeptFiles& kept);
    // Files that are in use, which Windows deletes when it next starts.
    int waitingForRestart() const { return waiting_; }

private:
    void removeInstalled(const std::string& listedPath);
    void removeUserFiles(const std::string& tableFolder);
    void removeNotes();
    void removeEmptyFolders();
    void removeWithBackup(const std::string& path);
    void remove(const std::string& path);
    bool removeIfEmpty(const std::string& folder);

    std::string folder_;
    progressWnd& progress_;
    std::vector<std::string> kept_; // files that stay
    std::set<std::string> touched_; // the folders of the install folder that lost a file
    int waiting_ = 0;
};

} // namespace kavel
