// Folders, through the narrow Windows calls.
#include "support/win/folders.h"

#include "support/io/path.h"
#include "support/win/handles.h"

namespace kavel {

std::vector<FolderEntry> listFolder(const std::string& folder, const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found;
    const OwnedSearch search(nullIfInvalid(FindFirstFileA(joinPath(folder, pattern).c_str(), &found)));
    for (bool more = search != nullptr; more; more = FindNextFileA(search.get(), &found)) {
        const auto has = [&](DWORD attribute) { return (found.dwFileAttributes & attribute) != 0; };
        if (const std::string name = found.cFileName; name != "." && name != "..")
            entries.push_back({name, has(FILE_ATTRIBUTE_DIRECTORY), has(FILE_ATTRIBUTE_REPARSE_POINT)});
    }
    return entries;
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (!entry.isFolder) {
            files.push_back(entry.name);
        } else if (!entry.isLink) {
            for (const std::string& below : listFiles(joinPath(folder, entry.name)))
                files.push_back(joinPath(entry.name, below));
        }
    }
    return files;
}

bool folderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool createFolder(const std::string& path) {
    if (folderExists(path))
        return true;
    const std::string folder = asFolder(path);
    const std::string parent(folderOf(std::string_view(folder).substr(0, folder.size() - 1)));
    return (parent.empty() || createFolder(parent)) && CreateDirectoryA(folder.c_str(), nullptr);
}

} // namespace kavel
