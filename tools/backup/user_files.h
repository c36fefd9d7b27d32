// Which files of the install folder are backed up, and so may be restored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

inline constexpr char archiveFileName[] = "kavel_tbl.tar";

inline constexpr struct UserFilePattern {
    std::string_view folder;
    std::string_view name; // a final * stands for any ending
} userFilePatterns[] = {
    {"", "kvsymbol.tbl"},   {"", "kvbox.udd"},       {"", "kvidm.idm"},   {"PHTAB", "user.*"},
    {"PHTAB", "kvdic.tab"}, {"PHTAB", "phrase.tab"}, {"B5TAB", "user.*"}, {"B5TAB", "phrase.tab"},
};

// Where a member of an archive belongs, relative to the install folder; nothing when it is no file of
// the user's, or its name is not one relative to the install folder.
std::optional<std::string> restoredPathOf(std::string_view memberName);

// A member's name as a message may show it: a byte that is no printable character, such as a line feed
// that would break the message's line, is written as \xNN.
std::string shownMemberName(std::string_view memberName);

} // namespace kavel
