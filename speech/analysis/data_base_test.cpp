// The table files.
#include "speech/analysis/analysis_fixture.h"
#include "support/io/file.h"

using namespace kavel;
using namespace kavel::speech;

TEST_CASE("a word's row in the file") {
    test::SpeechTables fixture;
    fixture.characters("和和和和和", "ㄏㄜˊ ㄏㄢˋ ㄏㄜˋ ㄏㄨㄛˋ ㄏㄨˊ");
    fixture.characters("乙", "ㄧˇ");
    fixture.word("乙和", "ㄧˋ ㄏㄨˊ", 9);
    const dataBase4s2p tables = fixture.load();

    const Bytes file = tables.words.serialize(tables.readings);
    ByteReader row(ByteView(file).subspan(30));
    CHECK(row.u32() == (1u << 20 | "乙"_b5.ordinal() % 8u << 25));
    CHECK(row.u8() == 0x99);
    CHECK(row.u16() == 64152 + 4);
    CHECK(test::said(s2pAnalysis{tables}.analyseText("乙和")) == "ㄧˋ ㄏㄨˊ");
}

TEST_CASE("tables that are missing, cut short or not built for each other are refused") {
    using enum TableFault::Kind;
    enum Damage { removed, cut, restamped };
    struct Case {
        const char* file;
        Damage damage;
        TableFault::Kind fault;
    };
    for (const Case& c : {Case{"CAMN.TAB", removed, unreadable},
                          {"S2P.TAB", removed, unreadable},
                          {"B2P.TAB", removed, readingsMissing},
                          {"ENV.TAB", removed, environmentsMissing},
                          {"B2P.TAB", cut, readingsDamaged},
                          {"ENV.TAB", cut, environmentsDamaged},
                          {"S2P.TAB", cut, wordsDamaged},
                          {"CAMN.TAB", restamped, classesMismatch},
                          {"B2P.TAB", restamped, readingsMismatch}}) {
        const test::TempFolder folder;
        test::SpeechTables().write(folder);
        const std::string path = speechFilePath(folder.path(), c.file);
        std::string contents = test::fileText(path);
        if (c.damage == cut)
            contents.pop_back();
        else
            ++contents[0];
        test::writeText(path, contents);
        if (c.damage == removed)
            removeFile(path);
        CHECK(std::get<TableFault>(dataBase4s2p::load(folder.path())).kind == c.fault);
    }
}

TEST_CASE("a syllable without an initial is stored with the initial 0, and read in the older form too") {
    const std::vector<std::vector<Pcode14>> readings{{parseSyllable("ㄨㄛˇ")},
                                                     {parseSyllable("ㄏㄜˊ"), parseSyllable("ㄚ")}};
    Bytes file = multiPcodeBase(readings).serialize();
    constexpr std::size_t entries = 12;
    ByteReader stored(ByteView(file).subspan(entries));
    CHECK(stored.u16() == 0x0112);
    stored.u16();
    CHECK(stored.u16() == parseSyllable("ㄏㄜˊ").value);
    CHECK(stored.u16() == 0x0008);

    const auto check = [&] {
        const std::optional<multiPcodeBase> table = multiPcodeBase::parse(file);
        REQUIRE(table);
        CHECK(table->reading({0, 0}) == readings[0][0]);
        CHECK(table->reading({1, 1}) == readings[1][1]);
    };
    check();
    file[entries + 1] = std::byte{0x2D};
    check();
}
