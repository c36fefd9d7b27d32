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

// Every lead byte has a trail byte of the code page after it, so that no separator hides behind one.
bool readsAsText(std::string_view path) {
#ifdef _WIN32
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                               nullptr, 0) > 0;
#else
    const auto isTrail = [](unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || byte >= 0xA1; };
    for (std::size_t i = 0; i < path.size(); i += startsPair(path[i]) ? 2 : 1) {
        if (startsPair(path[i]) &&
            (i + 1 == path.size() || !isTrail(static_cast<unsigned char>(path[i + 1]))))
            return false;
    }
    return !path.empty();
#endif
}

// The system drops a name's final dots and blanks, which would make "..." of ". ." a way up.
bool isPlainName(std::string_view name) {
    constexpr std::string_view reserved = "<>:\"|?*"; // the colon also starts a drive or a stream
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < 0x20; };
    return !name.empty() && !name.ends_with('.') && !name.ends_with(' ') &&
           std::ranges::none_of(name, isControl) && name.find_first_of(reserved) == std::string_view::npos;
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

std::optional<std::vector<std::string>> namesWithin(std::string_view path) {
    if (!readsAsText(path))
        return std::nullopt;
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); i += i < path.size() && startsPair(path[i]) ? 2 : 1) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/')
            continue;
        const std::string_view name = path.substr(start, i - start);
        start = i + 1;
        if (name == ".")
            continue;
        if (!isPlainName(name))
            return std::nullopt;
        names.emplace_back(name);
    }
    return names.empty() ? std::nullopt : std::optional(std::move(names));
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
