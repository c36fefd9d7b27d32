// The text files through which the user's base is changed: .DIC for words and .BOX for shorthand.
// A line that is taken leaves its file; one that is refused stays there with the reason.
#pragma once

#include "engine/core/tables/code_centre.h"
#include "engine/core/user/shorthand.h"
#include "engine/core/user/user_dialect.h"
#include "engine/core/user/user_words.h"

namespace kavel::engine {

inline constexpr std::string_view lineEnd = "\r\n";

struct WordChange {
    SpelledWord word; // with stored codes
    WordType type = WordType::added;
    bool deletes = false;
};

template <class Change>
struct ChangeFile {
    std::vector<Change> changes;
    std::string refused; // what the file holds once the changes are safe elsewhere
};

ChangeFile<WordChange> readWordChanges(std::string_view text, const ph2b5Center& codes,
                                       const UserDialect& dialect);
ChangeFile<Shorthand> readShorthandChanges(std::string_view text, const UserDialect& dialect);

// A line of the .DIC file or of a dump. The line end comes first, because the file may lack its last one.
std::string logLine(const WordChange& change, const UserDialect& dialect);

} // namespace kavel::engine
