// An input method's code table, and the list of matches of the last search in it.
#pragma once

#include "support/formats/key_table.h"
#include "support/text/big5.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kavel {

struct TableEntry {
    std::string keys; // without trailing blanks
    std::string text; // a character, or a user's phrase
    char order = KeyRecord::plainOrder;

    // Such an entry is found by its keys, but never offered as a correction.
    bool isExcluded() const { return order == '0'; }
};

enum class TableStatus { loaded, missing, damaged, oldUdd, invalidUdd };

// What to tell the user about a table that did not load.
std::string tableStatusText(TableStatus status, std::string_view path);

class tblDATA {
public:
    virtual ~tblDATA() = default;

    virtual std::string tableFile() const = 0;
    virtual std::size_t maxKeys() const = 0;

    // Where the table's file lies: in `folder`, unless its name is a full path.
    std::string pathIn(std::string_view folder) const;
    // A table that does not load is empty.
    TableStatus load(std::string_view folder);
    virtual void assign(std::vector<TableEntry> entries);

    const std::vector<TableEntry>& entries() const { return entries_; }
    // The usual keys of a character, for the key map.
    std::optional<std::string> findKeys(Big5Char character) const;

protected:
    // The entries from `begin` up to `end` include all whose keys start with one character.
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    Range rangeOf(char firstKey) const { return firstIndex_[static_cast<std::uint8_t>(firstKey)]; }

private:
    virtual TableStatus decode(ByteView file, std::vector<TableEntry>& entries) const = 0;

    std::vector<TableEntry> entries_;
    std::array<Range, 256> firstIndex_{};
};

// In the keys of a search '?' stands for one key, and '*' or '~' for any number of them.
bool hasSearchWildcard(std::string_view keys);

enum class Match {
    exact,         // for keys that are complete
    exactOrPrefix, // while typing: failing an exact match, the entries that the keys begin
};

// Each search replaces the matches and returns their number. Trailing blanks mean "the keys end here".
class tblBase : public tblDATA {
public:
    static constexpr int maxMatches = 2000;
    static constexpr Big5Char noItem{' ', ' '};

    virtual bool isBig5Ext() const { return false; }
    void assign(std::vector<TableEntry> entries) override;

    int lookup(std::string_view keys, Match match);
    // One of the next three, by the first wildcard in the keys.
    int search(std::string_view keys);
    int prefixSearch(std::string_view keys, int max = maxMatches);
    int questionSearch(std::string_view keys, int max = maxMatches);
    // Here a '?' too stands for any number of keys.
    int starSearch(std::string_view keys, int max = maxMatches);
    // Keeps the matches that have exactly these keys; with a wildcard, all of them.
    int refine(std::string_view keys);
    // The characters that starSearch() finds.
    std::vector<Big5Char> lookupCodes(std::string_view keys, int max = maxMatches);
    void clear() { items_.clear(); }

    int count() const { return static_cast<int>(items_.size()); }
    // Null when there is no such match.
    const TableEntry* item(int n) const;
    // The first character of a match, or `noItem`.
    virtual Big5Char itemCode(int n) const;

private:
    // Keys as the table has them.
    virtual std::string normalised(std::string_view keys) const { return std::string(keys); }

    template <typename Test>
    int collect(Range range, int max, Test matches);
    Range rangeFor(std::string_view pattern) const;

    std::vector<int> items_;
};

} // namespace kavel
