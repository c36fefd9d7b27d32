// Checking the names in an archive, which anyone may have made.
#include "tools/backup/user_files.h"

#include "support/io/path.h"
#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

// The folders of a path and, last, its file name.
std::vector<std::string_view> partsOf(std::string_view path) {
    std::vector<std::string_view> parts = {fileNameOf(path)};
    while (!folderOf(path).empty()) {
        path = path.substr(0, folderOf(path).size() - 1);
        if (fileNameOf(path) != ".")
            parts.insert(parts.begin(), fileNameOf(path));
    }
    return parts;
}

bool matches(std::string_view name, std::string_view pattern) {
    if (!pattern.ends_with('*'))
        return equalIgnoringCase(name, pattern);
    pattern.remove_suffix(1);
    const auto isForbidden = [](std::string_view character) {
        return character.size() == 1 && (character < " " || character.find_first_of("<>:\"|?*") == 0);
    };
    return equalIgnoringCase(name.substr(0, pattern.size()), pattern) &&
           std::ranges::none_of(splitChars(name), isForbidden);
}

} // namespace

std::optional<std::string> restoredPathOf(std::string_view memberName) {
    const std::vector<std::string_view> parts = partsOf(memberName);
    if (std::ranges::count(parts, ".."))
        return std::nullopt;
    const bool isAbsolute = parts.size() > 1 && (parts[0].empty() || parts[0].ends_with(':'));
    for (const auto& [folder, name] : userFilePatterns) {
        const std::size_t depth = folder.empty() ? 1 : 2;
        if ((parts.size() == depth || isAbsolute) && matches(parts.back(), name) &&
            (folder.empty() || equalIgnoringCase(parts[parts.size() - 2], folder)))
            return joinPath(folder, parts.back());
    }
    return std::nullopt;
}

} // namespace kavel
