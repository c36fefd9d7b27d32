// The phrase store: order, keys, limits, imports and its file.
#include "dictools/wordforge/udd_base.h"

#include "dictools/wordforge/phrase_text.h"
#include "support/io/file.h"
#include "tests/support/test.h"

#include <sys/stat.h>

using namespace kavel;
using namespace kavel::dictools;
using namespace kavel::test;
using Outcome = RecordStore::Outcome;
using Loaded = uddBase::Loaded;

namespace {

std::string listed(std::span<const Record> records) {
    std::string text;
    for (const Record& record : records)
        text += record.key + '=' + record.text + ';';
    return text;
}

std::string uddText(std::vector<UddEntry> entries) {
    return std::string(asText(UddFile{std::move(entries)}.serialize()));
}

struct Phrases {
    TempFolder folder;
    std::string path = folder / "KVBOX.UDD";
    phUddBase store{path};
};

} // namespace

TEST_CASE_FIXTURE(Phrases, "phrases stay in order and unique through every change, and are saved so") {
    REQUIRE(store.load() == Loaded::whole);
    CHECK(fileText(path) == uddText({}));

    // 中 is A4A4 and 你 A741: the second byte counts first, and a short text is filled with blanks.
    store.import({{"b", "x"}, {"a", "中"}, {"a", "x"}, {"a", "你"}, {"a", "你好"}, {"A", "x"}, {"ab", "y"}});
    CHECK(listed(store.records()) == "a=你好;a=你;a=中;a=x;ab=y;b=x;");
    CHECK(store.getText(2) == "a" + std::string(19, ' ') + "中" + std::string(78, ' '));

    CHECK(store.add({"a", "中"}).outcome == Outcome::duplicate);
    CHECK(store.modifyAt(0, {"b", "x"}).outcome == Outcome::duplicate);
    CHECK(store.modifyAt(0, {"aa", "z"}).position == 3);
    store.deleteAt(std::vector<std::size_t>{0, 2, 5});
    REQUIRE(store.save());
    CHECK(fileText(path) == uddText({{"a", "中"}, {"aa", "z"}, {"ab", "y"}}));
    CHECK(fileText(folder / "KVBOX.~DD") == uddText({}));
}

TEST_CASE("a key is stored as it is typed, or refused") {
    const phUddBase phonetic("");
    const cjUddBase cangjie("");
    const struct {
        const uddBase& store;
        std::string given;
        Fault fault;
        std::string stored = {};
    } cases[] = {
        {phonetic, "TpE", Fault::none, "tpe"},
        {phonetic, "ㄋㄧˇ～", Fault::none, "su3~"},
        {phonetic, "ㄋ日＊", Fault::none, "s日＊"},
        {cangjie, "人弓火難重", Fault::none, "onfxz"},
        {cangjie, std::string(20, 'a'), Fault::none, std::string(20, 'a')},
        {cangjie, std::string(21, 'a'), Fault::longKey},
        {cangjie, "a日", Fault::chineseKey},
        {cangjie, "日a", Fault::chineseKey},
        {cangjie, "a b", Fault::blankInKey},
    };
    const std::string longest = std::string(78, 'x') + "中";
    for (const auto& [store, given, fault, stored] : cases) {
        Record record{given, longest};
        CHECK(store.check(record) == fault);
        CHECK((fault != Fault::none || record == Record{stored, longest}));
    }
    // A phrase is refused whole rather than cut short.
    for (const std::string& phrase : {std::string(79, 'x') + "中", std::string(81, 'x')}) {
        Record record{"a", phrase};
        CHECK(phonetic.check(record) == Fault::longPhrase);
        CHECK(record.text == phrase);
    }
}

TEST_CASE_FIXTURE(Phrases, "dedupe folds letters, but neither keys nor trail bytes") {
    store.import({{"a", "Kavel"}, {"a", "kavel"}, {"b", "kavel"}, {"c", "\xA4\x41"}, {"c", "\xA4\x61"}});
    store.dedupe();
    CHECK(listed(store.records()) == "a=Kavel;b=kavel;c=\xA4\x41;c=\xA4\x61;");
}

TEST_CASE_FIXTURE(Phrases, "only live records count towards the limit") {
    std::vector<UddEntry> entries;
    for (std::size_t i = 0; i <= RecordStore::maxRecords; ++i)
        entries.push_back({std::to_string(i), "詞"});
    writeText(path, uddText(entries));
    CHECK(store.load() == Loaded::cutAtLimit);
    CHECK(store.add({"x", "一"}).outcome == Outcome::full);
    CHECK(store.modifyAt(0, {"w", "一"}).outcome == Outcome::done);
    store.deleteAt(std::vector<std::size_t>{7});
    CHECK(store.import({{"1", "詞"}, {"z", "一"}, {"y", "二"}}) == Outcome::full);
    CHECK(listed(store.records().last(2)) == "w=一;z=一;");
}

TEST_CASE_FIXTURE(Phrases, "a file is rewritten only after a change, and a failure keeps file and change") {
    const std::string unsorted = uddText({{"b", "二"}, {"a", "一"}});
    writeText(path, unsorted);
    REQUIRE(store.load() == Loaded::whole);
    CHECK(store.save());
    store.add({"c", "三"});
    REQUIRE(mkdir(draftPathOf(path).c_str(), S_IRWXU) == 0);
    CHECK_FALSE(store.save());
    CHECK(store.isModified());
    CHECK(fileText(path) == unsorted);
}

TEST_CASE_FIXTURE(Phrases, "files of other versions, damaged ones, and those with tabs") {
    std::string file = uddText({{"a", "一"}});
    forEachDamagedCopy(asBytes(file), [&](ByteView copy) {
        store.import(readUddRecords(copy).value_or(std::vector<Record>()));
    });
    writeText(path, file.substr(0, file.size() - 1));
    CHECK(store.load() == Loaded::badFile);
    CHECK(phUddBase(folder / "none/A.UDD").load() == Loaded::missing);

    file[file.find("V2.0") + 3] = '1';
    writeText(path, file);
    CHECK(store.load() == Loaded::whole);
    CHECK_FALSE(readUddRecords(asBytes(file)));

    const std::string old = padded("\x1ATRANSMUT V1.0", 62) + padded("t p", 20) + padded("台北", 42);
    writeText(path, old);
    REQUIRE(store.load() == Loaded::oldVersion);
    REQUIRE(store.convertOldFile());
    CHECK(fileText(path) == uddText({{"tp", "台北"}}));
    CHECK(fileText(folder / "KVBOX.~DD") == old);

    phUddBase tabbed(folder / "A.SDD");
    REQUIRE(replaceFile(tabbed.fileName(), UddFile{{{"a b", "一"}}}.serialize('\t')));
    tabbed.load();
    tabbed.add({"c", "二"});
    REQUIRE(tabbed.save());
    CHECK(fileText(tabbed.fileName()).find("a b\t一") != std::string::npos);
}

TEST_CASE("phrases from text") {
    using enum PhraseFileKind;
    const std::string longest(80, 'x');
    const struct {
        PhraseFileKind kind;
        std::string text;
        std::string records;
        std::optional<BadLine> bad = {};
    } cases[] = {
        {narrow, "/s a 一\r\n\r\n  tp 台北  台北市\r\nlone\n\x1A", "tp=台北;tp=台北市;"},
        {narrow, "a" + std::string(300, ' ') + "一", "a=一;"},
        {narrow, "a 一\n中 二\nb 三", "a=一;", BadLine{2, Fault::chineseKey}},
        {narrow, std::string(21, 'a') + " 一", "", BadLine{1, Fault::longKey}},
        {narrow, "a " + longest + " x" + longest, "a=" + longest + ';', BadLine{1, Fault::longPhrase}},
        {utf16, "a 一\n中 二\nb 三", "a=一;b=三;", BadLine{2, Fault::chineseKey}},
        {utf16, "a \x80\nb 三", "b=三;", BadLine{1, Fault::notBig5}},
        {utf16, "abcdefghijk 一\nb 三", "", BadLine{1, Fault::longKey}},
        {utf16, "a " + std::string(41, 'x'), "", BadLine{1, Fault::longPhrase, 41}},
    };
    for (const auto& [kind, text, records, bad] : cases) {
        const ImportedText read = readPhraseText(text, kind);
        CHECK(listed(read.records) == records);
        CHECK(read.badLines == (bad ? std::vector{*bad} : std::vector<BadLine>()));
    }
}
