#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;

namespace {

TableFixture sample() {
    TableFixture fixture;
    fixture.homophones("ㄕˋ", "是").cangjie("ylb", "市");
    fixture.word("城市", "ㄔㄥˊ ㄕˋ", {7, 9}).word("程式", "ㄔㄥˊ ㄕˋ").reading(asBytes({"\3\0", 2}));
    fixture.word("成熟", "ㄔㄥˊ ㄕㄡˊ").word("城市化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ");
    fixture.word("程式設計", "ㄔㄥˊ ㄕˋ ㄕㄜˋ ㄐㄧˋ");

    auto& [semantics, phrases, environments, rules] = fixture.grammar;
    phrases.parents = {0, 1};
    environments.add(0, {"sci", "科學"});
    rules.references = {rules.append(asBytes("ab"), 2)};
    rules.phraseRules = {{2, 1, rules.append(asBytes("c"), 1)}, {1, 3, rules.append(asBytes("d"), 1)}};
    rules.classRules.resize(4);
    rules.classRules[3][2] = rules.append(asBytes("e"), 1);
    return fixture;
}

Candidates wordsOf(const dataBase& tables, const std::vector<std::vector<UnitCode>>& codes) {
    const std::vector<Alternatives> units(codes.begin(), codes.end());
    Candidates candidates;
    tables.getMainVocs(units, candidates);
    return candidates;
}

// Whatever loads must answer for every code.
template <class Base>
void checkDamagedTables(const TableFiles& sound, const std::vector<UnitCode>& codes,
                        std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const Bytes& contents = sound.at(name);
        forEachDamagedCopy(contents, [&](ByteView damaged) {
            TableFiles files = sound;
            files[name].assign(damaged.begin(), damaged.end());
            Base tables;
            const LoadResult result = tables.loadTable(std::move(files));
            REQUIRE(result.message.empty() == static_cast<bool>(result));
            if (!result)
                return;
            REQUIRE(damaged.size() == contents.size());
            Candidates candidates;
            tables.getMainChars(codes, candidates);
            for (std::size_t length = 2; length <= maxWordLength; ++length)
                wordsOf(tables, {length, codes});
            for (const UnitCode code : codes) {
                tables.codes().codeText(code);
                tables.codes().unitCodesOf(tables.codes().characterOf(code));
            }
        });
    }
}

} // namespace

TEST_CASE("words are found among the alternatives of each unit") {
    const auto tables = sample().phonetic();
    const Candidates found =
        wordsOf(*tables, {codesOf(*tables, "ㄕˋ ㄔㄥˊ"), codesOf(*tables, "ㄐㄧˋ ㄕㄜˋ ㄕˋ")});
    REQUIRE(textOf(found) == "城市 程式 ");
    CHECK(found[0].alternatives == std::array<std::uint8_t, 4>{1, 2});
    CHECK(found[0].weights.baseWeight == 7);
    CHECK(found[0].weights.lengthWeight == 9);
    CHECK(found[0].readings.count == 0);
    CHECK(found[1].readings.count == 1);
    CHECK(tables->ruleArea()[found[1].readings.offset] == std::byte{3});

    CHECK(tables->existMainVoc(spelled(*tables, "程式設計", "ㄔㄥˊ ㄕˋ ㄕㄜˋ ㄐㄧˋ")));
    CHECK(tables->existMainVoc(spelled(*tables, "是", "ㄕˋ")));
    CHECK_FALSE(tables->existMainVoc(spelled(*tables, "市", "ㄕˋ")));
    CHECK_FALSE(tables->existMainVoc(spelled(*tables, "程市化", "ㄔㄥˊ ㄕˋ ㄏㄨㄚˋ")));
    CHECK(sample().shape()->existMainVoc(spelled("城市化")));
    CHECK_FALSE(sample().shape()->existMainVoc(spelled("城市計")));
}

TEST_CASE("one lookup gives a limited number of words") {
    TableFixture fixture;
    for (int i = 0; i < 80; ++i) {
        const std::string character = Big5Char::fromOrdinal("一"_b5.ordinal() + i).text();
        fixture.word(character, "ㄧ").word(character + "二", "ㄧ ㄦˋ");
    }
    const auto tables = fixture.phonetic();
    CHECK(wordsOf(*tables, {codesOf(*tables, "ㄧ"), codesOf(*tables, "ㄦˋ")}).size() == 70);
    Candidates characters;
    tables->getMainChars(codesOf(*tables, "ㄧ ㄦˋ"), characters);
    CHECK(characters.size() == 64);
    CHECK(characters[0].weights.baseWeight == 1);
    CHECK(characters[1].weights.baseWeight == 0);
}

TEST_CASE("the rules are found where they were filed") {
    const auto tables = sample().phonetic();
    const RuleTable& rules = tables->grammar().rules;
    CHECK(asText(rules.sectionsOf(rules.reference(0))) == "abcde");
    CHECK(asText(rules.sectionsOf(rules.ofPhrase(1, 3))) == "de");
    CHECK(asText(rules.sectionsOf(rules.ofClass(3, 2))) == "e");
    for (const SectionList none :
         {rules.reference(1), rules.reference(200), rules.ofPhrase(1, 1), rules.ofClass(99, 0)})
        CHECK(none.count == 0);
}

TEST_CASE("a table that is missing, cut or foreign is reported") {
    enum Damage { missing, cut, foreign };
    const struct {
        const char* file;
        Damage damage;
        std::uint16_t code;
        std::string_view message;
    } cases[] = {
        {"CAMN.TAB", cut, 0xFF07, "語意樹讀取失敗\n"},
        {"PHRASE.TAB", missing, 0xFF08, "短語樹讀取失敗\n"},
        {"P2B.TAB", missing, 0xFF05, "同碼字表讀取失敗\n"},
        {"P2B.TAB", cut, 0xFF05, "同音字表讀取失敗\n"},
        {"ENV.TAB", missing, 0xFF09, "語境樹讀取失敗\n"},
        {"ENV.TAB", cut, 0xFF06, "語境樹讀取失敗\n"},
        {"GNRULE.TAB", missing, 0xFF09, "通則檔 PHTAB/GNRULE.TAB 開啟失敗\n"},
        {"CAMN.TAB", foreign, 0xFF09, "通則檔與語意樹檔不符\n"},
        {"PHRASE.TAB", foreign, 0xFF09, "通則檔與片語樹檔不符\n"},
        {"ENV.TAB", foreign, 0xFF09, "通則檔與語境樹檔不符\n"},
        {"KAVEL.TAB", missing, 0xFF01, "主資料庫開啟失敗\n"},
        {"P2B.TAB", foreign, 0xFF02, "主資料檔與同音字表檔不符\n"},
        {"KAVEL.TAB", cut, 0xFF0A, "主資料庫讀取失敗 224/225\n"},
    };
    TableFixture other;
    other.grammar.semantics.parents.push_back(0);
    for (const auto& [file, damage, code, message] : cases) {
        CAPTURE(std::string_view(file));
        TableFiles files = sample().phoneticFiles();
        if (damage == missing)
            files.erase(file);
        else if (damage == cut)
            files[file].pop_back();
        else
            files[file] = other.phoneticFiles()[file];
        const LoadResult result = PhoneticBase().loadTable(files, "PHTAB");
        CHECK(result.code == static_cast<short>(code));
        CHECK(result.message == message);
    }

    TableFixture otherRules = sample();
    otherRules.grammar.rules.append(asBytes("f"), 1);
    TableFiles files = sample().shapeFiles();
    files["GNRULE.TAB"] = otherRules.shapeFiles()["GNRULE.TAB"];
    CHECK(ShapeBase().loadTable(files).message == "主資料檔與通則檔不符\n");
}

TEST_CASE("damaged tables are refused, or are safe to use") {
    checkDamagedTables<PhoneticBase>(
        sample().phoneticFiles(), {0, 1, 2, 3, 4, 5, 6, 7, 12, noCode},
        {"P2B.TAB", "CAMN.TAB", "PHRASE.TAB", "ENV.TAB", "GNRULE.TAB", "KAVEL.TAB"});

    // The other four files are the same in both engines.
    std::vector<UnitCode> characters;
    for (const std::string_view character : splitChars("城程式市化設計，"))
        characters.push_back(Big5Char::at(character).memoryOrder());
    checkDamagedTables<ShapeBase>(sample().shapeFiles(), characters, {"C2B.TAB", "KAVEL.TAB"});
}
