// An engine's six tables, loaded and checked, and the questions that they answer.
#pragma once

#include "engine/core/tables/code_centre.h"
#include "engine/core/tables/main_vocabulary.h"
#include "engine/core/tables/rule_tables.h"
#include "engine/include/status.h"

#include <map>

namespace kavel::engine {

struct UserDialect;

// How an engine learns from a correction. The engines learn alike but for these.
struct LessonRules {
    // Where a word break is made or taken away, the word that reaches across the place is learned
    // only as part of the longer words that it makes with those after it. Else it is learned alone.
    bool breakTeachesJoinedWords;
    // Which new words are doubtful: their first vote only puts them on the list.
    enum class Doubt {
        // Words of one or two characters, unless the corrected character seldom joins its neighbours.
        // A longer word holds enough of its sentence to come back only where it belongs.
        shortWords,
        // Three characters made of shorter words, and every word around a character that seldom joins
        // its neighbours.
        joinedWords,
    };
    Doubt doubt;
    // A choice also leaves the runs of as many characters as a record holds (or of its whole sentence,
    // if shorter) that hold what it brought about, which count at once; what reaches less far waits
    // for a second vote. So a choice holds where its sentence comes again, and teaches its word more
    // widely only when it is made again elsewhere.
    bool learnsItsSentence;
    // What is learned reaches back over the symbols of the sentence. Else it stops at one.
    bool learnsAcrossSymbols;
    // Votes against a word of the tables can suppress it. Else they only take back votes for it.
    bool suppressesMainWords;
};

// The contents of the files, by their bare names.
using TableFiles = std::map<std::string, Bytes>;

struct LoadResult {
    short code = status::ok;
    std::string message; // for a person; it may hold the folder's name

    explicit operator bool() const { return code == status::ok; }
};

// Each engine derives its own. Until a load succeeds it has no codes and no words, and after a load
// that failed it is not to be asked anything but to load again.
class dataBase {
public:
    dataBase() = default;
    dataBase(const dataBase&) = delete;
    dataBase& operator=(const dataBase&) = delete;
    virtual ~dataBase() = default;

    LoadResult loadTable(const std::string& folder);
    // `folder` is for the messages.
    LoadResult loadTable(TableFiles files, const std::string& folder = "");

    virtual const ph2b5Center& codes() const = 0;
    virtual const UserDialect& userDialect() const = 0;
    virtual const LessonRules& lessonRules() const = 0;
    const gnRuleManager& grammar() const { return grammar_; }

    // Where the `Readings` of the words lie. Whoever decodes them checks that they end inside it.
    ByteView ruleArea() const { return vocabulary_.ruleArea(); }

    // These append: by the first unit's alternatives, then in the order of the table.
    void getMainChars(Alternatives unit, Candidates& out) const;
    // Words as long as the run of units, which is two to four.
    void getMainVocs(std::span<const Alternatives> units, Candidates& out) const;

    bool existMainVoc(const SpelledWord& word) const;

protected:
    struct CodeTableKind {
        const char* fileName;
        std::size_t headSize; // the stamp comes first
        const char* badBodyMessage;
        std::string (*outOfMemoryMessage)(std::size_t bytes);
    };

private:
    virtual const CodeTableKind& codeTableKind() const = 0;
    virtual bool parseCodeTable(ByteView bytes) = 0;
    virtual const WordLayout& wordLayout() const = 0;
    // The character that counts as a word of a code although the dictionary lacks it; or none.
    virtual Big5Char placeholderFor(UnitCode code) const = 0;

    gnRuleManager grammar_;
    MainVocabulary vocabulary_;
};

// What the five files beside the code table are made of.
struct TableSource {
    gnRuleManager grammar;
    std::vector<MainWord> words;
    Bytes ruleArea;
};

// All six files, with stamps that agree. The code table opens with its own stamp.
TableFiles writeTables(TableSource source, const WordLayout& layout, const char* codeTableName,
                       Bytes codeTable);

} // namespace kavel::engine
