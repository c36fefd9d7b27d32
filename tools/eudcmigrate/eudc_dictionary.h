// The files in which Windows' own input methods keep the keys of user-defined characters.
#pragma once

#include "support/io/bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace kavel::eudc {

enum class Method { zhuyin, cangjie };

// Where Windows names such a file, and how that file stores a character's keys: as symbol numbers.
struct DictionaryKind {
    Method method;
    const char* registryKey; // of the user
    const char* registryValue;
    std::size_t numberSize;
    std::size_t keyDataSize;
};

// Of the two kinds of a method, the first one that is configured is used.
inline constexpr DictionaryKind dictionaryKinds[] = {
    {Method::zhuyin, "software\\Microsoft\\Windows\\CurrentVersion\\PHON\\", "User Dictionary", 1, 4},
    {Method::zhuyin, "software\\Microsoft\\Windows\\CurrentVersion\\MSTCIPH\\", "Eudc Dictionary", 2, 16},
    {Method::cangjie, "software\\Microsoft\\Windows\\CurrentVersion\\CHAJEI\\", "User Dictionary", 1, 5},
    {Method::cangjie, "software\\Microsoft\\Windows\\CurrentVersion\\MSTCICJ\\", "Eudc Dictionary", 2, 16},
};

struct UserCharacter {
    char16_t unicode;
    std::string keys; // as our key table of the method has them
};

// The whole records that the file has, up to its count. Nothing when it is too short to hold a count.
std::optional<std::vector<UserCharacter>> parseDictionary(ByteView bytes, const DictionaryKind& kind);

} // namespace kavel::eudc
