// The text files through which the user's base is changed: .DIC for words and .BOX for shorthand.
// A line that is taken leaves its file; one that is refused stays there with the reason.
#pragma once

#include "engine/core/tables/code_centre.h"
#include "engine/core/user/shorthand.h"
#include "engine/core/user/user_dialect.h"
#include "engine/core/user/user_words.h"
#include "support/io/bytes.h"

#include <optional>

namespace kavel::engine {

inline constexpr std::string_view lineEnd = "\r\n";

template <class Change>
struct ChangeFile {
    std::vector<Change> changes;
    std::string refused; // what the file holds once the changes are safe elsewhere
};

ChangeFile<WordChange> readWordChanges(std::string_view text, const ph2b5Center& codes,
                                       const UserDialect& dialect);
ChangeFile<Shorthand> readShorthandChanges(std::string_view text, const UserDialect& dialect);

// Leaves in the file what was refused of the contents that were read, and after it what another
// program has appended since. A file that has changed otherwise is left as it is: its lines are met
// again at the next load, where those that were taken change nothing.
void keepOnlyRefused(const std::string& path, const std::optional<Bytes>& read, std::string_view refused);

// A line of the .DIC file or of a dump. The line end comes first, because the file may lack its last one.
std::string logLine(const WordChange& change, const UserDialect& dialect);

} // namespace kavel::engine
