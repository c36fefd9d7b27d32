// USER.DIC: the user's own readings, one a line.
//
//     銀行 ㄧㄣˊ ㄏㄤˊ     a word and how to read it
//     %和 ㄏㄜˊ           a reading that the character is not to get when it stands alone
//     -銀行 ㄧㄣˊ ㄏㄤˊ    takes an earlier line back
#pragma once

#include "support/text/zhuyin.h"

#include <map>
#include <span>
#include <string>

namespace kavel::speech {

// Where the user's words came from.
struct UserDicFile {
    enum Flag { read = 1, writable = 2, standIn = 4 };

    int flags = 0;
    std::string name; // that was used; empty when there was none
    std::string text;
};

class customBase4s2p {
public:
    static constexpr const char* fileName = "USER.DIC";
    // Takes the place of a dictionary that can be neither read nor written, from the current folder.
    static constexpr const char* standInName = "NONAME.DIC";

    // The dictionary of that name, ".DIC" when it has no extension. A file that is only writable gives
    // no words, and a missing one is not made.
    static UserDicFile loadUserDic(std::string_view name);

    // Lines that make no sense are passed over, and reading ends when the dictionary is full.
    static customBase4s2p parse(std::string_view text);

    // Empty when the user has no such word.
    std::span<const Pcode14> find(std::string_view word) const { return codesIn(words_, word); }
    bool excludes(std::string_view character, Pcode14 reading) const;

private:
    using Entries = std::map<std::string, std::vector<Pcode14>, std::less<>>;

    static std::span<const Pcode14> codesIn(const Entries& entries, std::string_view word);

    Entries words_;
    Entries exclusions_;
};

} // namespace kavel::speech
