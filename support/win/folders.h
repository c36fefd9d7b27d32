// Listing and making folders.
#pragma once

#include <string>
#include <vector>

namespace kavel {

struct FolderEntry {
    std::string name;
    bool isFolder;
    bool isLink; // to a file or folder elsewhere
};

// What lies directly in the folder and matches the pattern.
std::vector<FolderEntry> listFolder(const std::string& folder, const std::string& pattern = "*");

// The files at any depth below a folder, by their paths relative to it. Links to folders are not followed.
std::vector<std::string> listFiles(const std::string& folder);

bool folderExists(const std::string& path);

// With its missing parents. On failure GetLastError has the reason.
bool createFolder(const std::string& path);

} // namespace kavel
