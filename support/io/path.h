// File names as narrow strings in the system's code page, as the exports and the registry carry them.
// std::filesystem would read them as UTF-8, and a plain search takes the trail byte of 功 for a backslash.
#pragma once

#include <string>
#include <string_view>

namespace kavel {

#ifdef _WIN32
inline constexpr char pathSeparator = '\\';
#else
inline constexpr char pathSeparator = '/';
#endif

// Up to and with the last separator; empty for a bare name.
std::string_view folderOf(std::string_view path);
std::string_view fileNameOf(std::string_view path);
// With its dot; empty when the name has none.
std::string_view extensionOf(std::string_view path);

// The folder with a separator at its end. An empty one stays empty.
std::string asFolder(std::string_view folder);
std::string joinPath(std::string_view folder, std::string_view name);
std::string withExtension(std::string_view path, std::string_view extension);

// Where the previous version of a user's file is kept: USER.LRN gives USER.~RN.
std::string backupPathOf(std::string_view path);

} // namespace kavel
