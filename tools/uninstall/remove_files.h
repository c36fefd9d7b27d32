// Deleting the files of an installation, and no others.
#pragma once

#include "support/win/progress_wnd.h"

#include <string>

namespace kavel {

inline constexpr char phoneticFolder[] = "PHTAB";
inline constexpr char shapeFolder[] = "B5TAB";

// The folder is an absolute path below a root, and Kavel's files are in it.
bool isInstallFolder(const std::string& folder);

bool hasUserFiles(const std::string& tableFolder);

// Whose words stay. With either, the user's phrases, symbols, keyboard, readings and voices stay too.
struct KeptFiles {
    bool phonetic = false;
    bool shape = false;
};

// Each file and folder that goes counts one unit of the progress.
class FileRemover {
public:
    FileRemover(std::string installFolder, progressWnd& progress)
        : folder_(std::move(installFolder)), progress_(progress) {}

    void removeAll(KeptFiles kept);

private:
    void removeSystemFiles();
    void removeTables(const char* name, bool keepUserFiles);
    void removeEmptyNotesFolders();
    void removeLooseFiles(bool keepUserFiles);
    void removeDir(const std::string& folder);
    void remove(const std::string& path);
    void removeIfEmpty(const std::string& folder);

    std::string folder_;
    progressWnd& progress_;
};

} // namespace kavel
