// File names as narrow strings in the system's code page, as the exports and the registry carry them.
// std::filesystem would read them as UTF-8, and a plain search takes the trail byte of 功 for a backslash.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The names of a path relative to some folder, read as the system reads them, without the "." ones.
// Nothing when the path could lead out of that folder or name something else than it seems to: a
// drive, a root, "..", a name that the system would shorten, a control or reserved character, or a
// byte that is not a character of the code page.
std::optional<std::vector<std::string>> namesWithin(std::string_view path);

// Where the previous version of a user's file is kept: USER.LRN gives USER.~RN.
std::string backupPathOf(std::string_view path);

} // namespace kavel
