// Taking file names apart and putting them together.
#include "support/io/path.h"

#include "support/text/big5.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kavel {
namespace {

bool startsPair(char byte) {
#ifdef _WIN32
    return IsDBCSLeadByte(static_cast<BYTE>(byte));
#else
    return isLeadByte(byte);
#endif
}

} // namespace

std::string_view folderOf(std::string_view path) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < path.size(); i += startsPair(path[i]) ? 2 : 1) {
        if (path[i] == '\\' || path[i] == '/')
            end = i + 1;
    }
    return path.substr(0, end);
}

std::string_view fileNameOf(std::string_view path) {
    return path.substr(folderOf(path).size());
}

std::string_view extensionOf(std::string_view path) {
    const std::string_view name = fileNameOf(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string asFolder(std::string_view folder) {
    std::string result(folder);
    if (!fileNameOf(folder).empty())
        result += pathSeparator;
    return result;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    return asFolder(folder).append(name);
}

std::string withExtension(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, path.size() - extensionOf(path).size())).append(extension);
}

std::string backupPathOf(std::string_view path) {
    const std::string_view extension = extensionOf(path);
    const std::size_t replaced = extension.size() < 2 ? extension.size() : 1 + charLength(extension, 1);
    return withExtension(path, ".~").append(extension.substr(replaced));
}

} // namespace kavel
