// Checking the names in an archive, which anyone may have made.
#include "tools/backup/user_files.h"

#include "support/io/path.h"
#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

bool matches(std::string_view name, std::string_view pattern) {
    if (!pattern.ends_with('*'))
        return equalIgnoringCase(name, pattern);
    pattern.remove_suffix(1);
    return equalIgnoringCase(name.substr(0, pattern.size()), pattern);
}

} // namespace

std::optional<std::string> restoredPathOf(std::string_view memberName) {
    const std::optional<std::vector<std::string>> names = namesWithin(memberName);
    if (!names)
        return std::nullopt;
    for (const auto& [folder, name] : userFilePatterns) {
        const std::size_t depth = folder.empty() ? 1 : 2;
        if (names->size() == depth && matches(names->back(), name) &&
            (folder.empty() || equalIgnoringCase(names->front(), folder)))
            return joinPath(folder, names->back());
    }
    return std::nullopt;
}

} // namespace kavel
