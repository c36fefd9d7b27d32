// USER.DIC: the user's own readings, one a line.
//
//     銀行 ㄧㄣˊ ㄏㄤˊ     a word and how to read it
//     %和 ㄏㄜˊ           a reading that the character is not to get when it stands alone
//     -銀行 ㄧㄣˊ ㄏㄤˊ    takes an earlier line back
#pragma once

#include "support/text/zhuyin.h"

#include <map>
#include <span>

namespace kavel::speech {

class customBase4s2p {
public:
    static constexpr const char* fileName = "USER.DIC";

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
