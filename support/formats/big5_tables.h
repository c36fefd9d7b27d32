// The small tables that say something about each character. An empty table, as a program has it
// when the file is missing, answers "not found" to everything.
#pragma once

#include "support/io/bytes.h"
#include "support/text/big5.h"
#include "support/text/gb2312.h"
#include "support/text/zhuyin.h"

#include <map>
#include <optional>
#include <string>

namespace kavel {

// B5INF.TBL: the GB code and the main reading of every Big5 character, by ordinal.
struct b5Base {
    static constexpr const char* fileName = "B5INF.TBL";

    struct Record {
        GbChar gb; // 0 where there is none
        Pcode14 pcode;
    };
    std::vector<Record> records;

    static std::optional<b5Base> parse(ByteView bytes);
    Bytes serialize() const;

    Pcode14 pcode(Big5Char character) const;
    std::optional<GbChar> getGB(Big5Char character) const;

    // The text in GB. A character that has no GB code keeps its bytes with `force`, and becomes two
    // blanks without; one beyond the table always keeps them.
    std::string toGB(std::string_view big5, bool force) const;
};

// B5EUNI.TBL: the UTF-16 unit of a Big5 character.
struct b5UniTbl {
    static constexpr const char* fileName = "B5EUNI.TBL";

    std::map<Big5Char, char16_t> units;

    static std::optional<b5UniTbl> parse(ByteView bytes);
    Bytes serialize() const;

    std::optional<char16_t> lookup(Big5Char character) const;
};

// GBINF.TBL: the Big5 character of every GB2312 character, by ordinal.
struct gbInfTbl {
    static constexpr const char* fileName = "GBINF.TBL";

    std::vector<Big5Char> characters;

    static std::optional<gbInfTbl> parse(ByteView bytes);
    Bytes serialize() const;

    std::optional<Big5Char> lookup(GbChar character) const;
    // A character that the table lacks keeps its bytes.
    std::string convertText(std::string_view gb) const;
};

// QzPhonetic.TBL: the readings of a character, as text.
struct phoneticTbl {
    static constexpr const char* fileName = "QzPhonetic.TBL";
    static constexpr std::size_t textSize = 24;

    // By the character in memory order, which is the order of the file.
    std::map<std::uint16_t, std::string> texts;

    static std::optional<phoneticTbl> parse(ByteView bytes);
    Bytes serialize() const;

    std::optional<std::string_view> lookup(Big5Char character) const;
};

// SPKTAB\B5EFAKEB5.TBL: for a user-defined character, a standard one that sounds the same.
struct fakeB5Tbl {
    static constexpr const char* fileName = "B5EFAKEB5.TBL";

    std::map<Big5Char, Big5Char> soundAlikes;

    static std::optional<fakeB5Tbl> parse(ByteView bytes);
    Bytes serialize() const;

    // The character itself when the table lacks it.
    Big5Char map(Big5Char character) const;
};

} // namespace kavel
