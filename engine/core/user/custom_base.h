// The user's own dictionary: added words, suppressed words and shorthand, and the files that keep them.
#pragma once

#include "engine/core/tables/data_base.h"
#include "engine/core/user/user_base_file.h"
#include "support/text/zhuyin_keys.h"

#include <functional>

namespace kavel::engine {

struct WordChange;

// The base lies in NAME.UDB. A change is appended to NAME.DIC at once, and the next load takes it,
// with what a person or a tool wrote there or into NAME.BOX, over into the .UDB. A change that the .DIC
// cannot take now is held, and written before the next one, at a save or at the next load.
class customBase {
public:
    struct IndexedWord {
        SpelledWord word; // with `noCode` for a reading that the tables lack
        WordType type;
    };
    // Told 0 of the total first, then of each entry done.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    // Empty, and without a name.
    explicit customBase(const dataBase& tables) : tables_(tables) {}

    const dataBase& tables() const { return tables_; }
    // The path of the files without an extension. Empty when nothing is written back.
    const std::string& name() const { return name_; }

    // Starts afresh from the files, and returns `customized` bits. A .UDB that is there but cannot be
    // read is left as it is: the result is 0, the base is empty and has no name, and damagedFile() names
    // the file. What earlier saves left half done is cleared first.
    short loadCustomBase(const std::string& baseName);
    // Empty unless the last load met a damaged .UDB.
    const std::string& damagedFile() const { return damagedFile_; }

    // `notSaved` when the change holds but its file does not have it yet.
    UserStatus addCustVoc(const SpelledWord& word, WordType type);
    UserStatus delCustVoc(const SpelledWord& word, WordType type);
    // Writes the changes that are held; false when some are still held.
    [[nodiscard]] bool saveChanges();
    bool existCustVoc(const SpelledWord& word, WordType type) const;
    // Appends the added words that are as long as the run of units, which is one to four.
    void getCustVocs(std::span<const Alternatives> units, Candidates& out) const;

    // The entries that hold several words, as many as a caller takes, and then a record whose position
    // is the number of words that they make reachable: all, unless there are more such entries.
    std::vector<sameVocIndex> getVocIndexArray() const;
    std::optional<IndexedWord> getIndexedVoc(long entry, int wordNumber) const;
    // Appends every word, and their number, to a text file.
    [[nodiscard]] bool dump(const std::string& path) const;

    // The 42 keys of the Zhuyin layout in use; the standard one until this is called.
    void setLayoutKeys(std::string_view keys);
    // Good until the base or the layout changes.
    const ShorthandIndex& shorthand() const;
    // Adds the phrases of a .UDD or .SDD file as shorthand, until the next load. False for a bad file.
    [[nodiscard]] bool loadUddBase(
        const std::string& path, const Progress& progress = [](auto, auto) {});

private:
    static constexpr const char* baseFileExtension = ".UDB";
    static constexpr const char* shorthandFileExtension = ".BOX";

    const ph2b5Center& codes() const { return tables_.codes(); }
    std::span<const UserWords::Entry> words() const { return contents_.words.entries(); }

    UserStatus apply(const WordChange& change);
    UserStatus changeAndLog(const WordChange& change);
    bool writeHeld();
    short applyChangeFiles();
    bool saveBinCustomVocs() const;

    SpelledWord stored(SpelledWord word) const;
    SpelledWord inUnitCodes(SpelledWord word) const;
    std::string keyOfWord(const SpelledWord& storedWord) const;
    std::string typedKey(const Shorthand& phrase) const;

    const dataBase& tables_;
    std::string name_;
    std::string damagedFile_;
    UserBaseFile contents_;
    std::vector<Shorthand> imported_; // their own file keeps them
    // Changes that no file has yet, with the base name that they belong to, the oldest first.
    std::vector<std::pair<std::string, WordChange>> held_;
    std::string layoutKeys_{standardKeyOrder};
    mutable std::optional<ShorthandIndex> index_; // made when asked for
};

} // namespace kavel::engine
