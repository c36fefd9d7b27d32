// The .UDB file: the user's words and shorthand as the engine keeps them between runs.
#pragma once

#include "engine/core/user/shorthand.h"
#include "engine/core/user/user_dialect.h"
#include "engine/core/user/user_words.h"
#include "support/io/bytes.h"

#include <functional>

namespace kavel::engine {

// Three counts; an index of the words and one of the shorthand; and the heap of 16-bit units that
// both point into.
struct UserBaseFile {
    using KeyOfWord = std::function<std::string(const SpelledWord&)>;
    using TypedKey = std::function<std::string(const Shorthand&)>;

    UserWords words;
    std::vector<Shorthand> phrases; // without those made of words, which follow from the words

    static std::optional<UserBaseFile> parse(ByteView bytes, const UserDialect& dialect);
    // The two functions give the keys by which the shorthand index is ordered.
    Bytes serialize(const UserDialect& dialect, const KeyOfWord& keyOfWord, const TypedKey& typedKey) const;
};

} // namespace kavel::engine
