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

std::string shownMemberName(std::string_view memberName) {
    constexpr char digits[] = "0123456789ABCDEF";
    const auto isTrail = [](char byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        return (value >= 0x40 && value <= 0x7E) || (value >= 0xA1 && value <= 0xFE);
    };
    std::string shown;
    for (std::size_t i = 0; i < memberName.size(); ++i) {
        const char byte = memberName[i];
        const auto value = static_cast<std::uint8_t>(byte);
        if (isLeadByte(byte) && value != 0xFF && i + 1 < memberName.size() && isTrail(memberName[i + 1])) {
            shown += memberName.substr(i++, 2);
        } else if (value >= 0x20 && value < 0x7F) {
            shown += byte;
        } else {
            shown += {'\\', 'x', digits[value >> 4], digits[value & 0xF]};
        }
    }
    return shown;
}

} // namespace kavel
