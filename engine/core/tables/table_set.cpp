// The six files as a set: the order in which they are checked, and the stamps that tie them together.
#include "engine/core/tables/data_base.h"

#include "support/io/file.h"
#include "support/io/path.h"

#include <new>

namespace kavel::engine {
namespace {

constexpr const char* badEnvironments = "語境樹讀取失敗\n";

// A missing file reads as an empty one, which no reader takes.
ByteView contentsOf(const TableFiles& files, const char* name) {
    const auto found = files.find(name);
    return found == files.end() ? ByteView() : ByteView(found->second);
}

Stamp leadingStamp(ByteView file) {
    return ByteReader(file).u32();
}

// Returns what is wrong, or nothing.
std::string loadRules(const TableFiles& files, const std::string& folder, Stamp environmentStamp,
                      gnRuleManager& grammar) {
    const ByteView file = contentsOf(files, RuleTable::fileName);
    if (const std::optional<RuleTable::Head> head = RuleTable::loadHead(file)) {
        if (head->semanticStamp != grammar.semantics.stamp)
            return "通則檔與語意樹檔不符\n";
        if (head->phraseStamp != grammar.phrases.stamp)
            return "通則檔與片語樹檔不符\n";
        if (head->environmentStamp != environmentStamp)
            return "通則檔與語境樹檔不符\n";
    }
    std::optional<RuleTable> rules = RuleTable::parse(file, grammar.semantics.count());
    if (!rules)
        return "通則檔 " + joinPath(folder, RuleTable::fileName) + " 開啟失敗\n";
    grammar.rules = std::move(*rules);
    return {};
}

template <class Table>
bool take(std::optional<Table> parsed, Table& table) {
    if (parsed)
        table = std::move(*parsed);
    return parsed.has_value();
}

} // namespace

LoadResult dataBase::loadTable(const std::string& folder) {
    std::size_t sizeRead = 0;
    try {
        TableFiles files;
        for (const char* name : {codeTableKind().fileName, semnTable::fileName, phraseTree::fileName,
                                 environment::fileName, RuleTable::fileName, MainVocabulary::fileName}) {
            if (std::optional<Bytes> contents = readFile(joinPath(folder, name))) {
                sizeRead += contents->size();
                files[name] = std::move(*contents);
            }
        }
        return loadTable(std::move(files), folder);
    } catch (...) { // a length that no vector takes, too
        return {status::noMemoryForTables, codeTableKind().outOfMemoryMessage(sizeRead)};
    }
}

// All the heads come before the large bodies, so that a set that does not belong together is
// reported as that, and not as damaged.
LoadResult dataBase::loadTable(TableFiles files, const std::string& folder) {
    const ByteView codeFile = contentsOf(files, codeTableKind().fileName);
    const ByteView environmentFile = contentsOf(files, environment::fileName);
    Bytes& mainFile = files[MainVocabulary::fileName];

    if (!take(semnTable::parse(contentsOf(files, semnTable::fileName), specialClassCount),
              grammar_.semantics))
        return {status::classTreeUnreadable, "語意樹讀取失敗\n"};
    if (!take(phraseTree::parse(contentsOf(files, phraseTree::fileName)), grammar_.phrases))
        return {status::phraseTreeUnreadable, "短語樹讀取失敗\n"};
    if (codeFile.size() < codeTableKind().headSize)
        return {status::codeTableUnreadable, "同碼字表讀取失敗\n"};
    const std::optional<Stamp> environmentStamp = environment::loadHead(environmentFile);
    if (!environmentStamp)
        return {status::rulesUnreadable, badEnvironments};
    if (std::string fault = loadRules(files, folder, *environmentStamp, grammar_); !fault.empty())
        return {status::rulesUnreadable, std::move(fault)};

    const std::optional<MainVocabulary::Head> head = MainVocabulary::loadHead(mainFile);
    if (!head)
        return {status::mainBaseMissing, "主資料庫開啟失敗\n"};
    if (head->codeStamp != leadingStamp(codeFile))
        return {status::mainBaseMismatch, "主資料檔與同音字表檔不符\n"};
    if (head->ruleStamp != grammar_.rules.stamp)
        return {status::mainBaseMismatch, "主資料檔與通則檔不符\n"};

    if (!parseCodeTable(codeFile))
        return {status::codeTableUnreadable, codeTableKind().badBodyMessage};
    if (!take(environment::parse(environmentFile), grammar_.environments))
        return {status::environmentsUnreadable, badEnvironments};
    const std::size_t sizeRead = mainFile.size() - MainVocabulary::Head::size;
    if (!take(MainVocabulary::parse(std::move(mainFile), wordLayout()), vocabulary_)) {
        return {status::mainBaseUnreadable, "主資料庫讀取失敗 " + std::to_string(sizeRead) + '/' +
                                                std::to_string(head->bodySize(wordLayout())) + '\n'};
    }
    return {};
}

TableFiles writeTables(TableSource source, const WordLayout& layout, const char* codeTableName,
                       Bytes codeTable) {
    auto& [semantics, phrases, environments, rules] = source.grammar;
    restamp(semantics);
    restamp(phrases);
    restamp(environments);
    rules.madeFor = {semantics.stamp, phrases.stamp, environments.stamp};
    rules.classRules.resize(semantics.count() + 1);
    restamp(rules);

    TableFiles files;
    files[semnTable::fileName] = semantics.serialize();
    files[phraseTree::fileName] = phrases.serialize();
    files[environment::fileName] = environments.serialize();
    files[RuleTable::fileName] = rules.serialize();
    files[MainVocabulary::fileName] = MainVocabulary::serialize(source.words, source.ruleArea, layout,
                                                                leadingStamp(codeTable), rules.stamp);
    files[codeTableName] = std::move(codeTable);
    return files;
}

} // namespace kavel::engine
