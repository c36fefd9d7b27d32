// Senses and their rules. 行 reads ㄒㄧㄥˊ, unless the rules of its second reading find what they ask for.
#include "speech/analysis/analysis_fixture.h"
#include "speech/analysis/senses.h"

using namespace kavel;
using namespace kavel::speech;
using test::said;

namespace {

// The first bytes of rule lists.
constexpr int compact = 0x01, required = 0x02, early = 0x04, listReference = 0x08;
constexpr int oneItem = 0x10;

// In the fixture's flat tree the special classes are numbered from 1.
constexpr std::uint8_t classOf(SpecialClass role) {
    return static_cast<std::uint8_t>(static_cast<int>(role) + 1);
}

Bytes bytesOf(std::initializer_list<int> values, ByteView more = {}) {
    ByteWriter out;
    for (const int value : values)
        out.u8(value);
    out.bytes(more);
    return out.take();
}

patternSet characters(std::string_view text, int gap = 0) {
    return {.alternatives = {patternUnit::ofCharacters(text)}, .gap = gap};
}

patternSet only(patternUnit unit, int gap = 0) {
    return {.alternatives = {unit}, .gap = gap};
}

using Sets = std::vector<patternSet>;

Bytes literalItem(const Sets& left, const Sets& right) {
    constexpr int baseScore = 3;
    ByteWriter out;
    out.u8(baseScore << 1);
    out.u8(left.size() | right.size() << 4);
    for (const Sets* side : {&left, &right}) {
        for (const patternSet& set : *side)
            set.write(out);
    }
    return out.take();
}

test::SpeechTables tablesWith(ByteView ruleList) {
    test::SpeechTables tables;
    tables.characters("來去", "ㄌㄞˊ ㄑㄩˋ");
    tables.word("文字", "ㄨㄣˊ ㄗˋ");
    tables.word("行", "ㄒㄧㄥˊ");
    tables.word("行", "ㄏㄤˊ", 0, bytesOf({0, 0}, ruleList));
    return tables;
}

bool readsHang(const dataBase4s2p& tables, std::string_view text) {
    return said(s2pAnalysis{tables}.analyseText(text)).find("ㄏㄤˊ") != std::string::npos;
}

} // namespace

TEST_CASE("conditions search their windows") {
    struct Case {
        const char* name;
        Sets left, right;
        std::vector<std::string_view> found, notFound;
    };
    const patternSet spacer{.gap = 1};
    patternSet optional = characters("來");
    optional.optional = true;
    patternSet detached = characters("字", 1);
    detached.detached = true;
    const patternSet anyButQu{{patternUnit::ofSemantic(0, 0)}, {patternUnit::ofCharacters("去")}};

    const Case cases[] = {
        {"next", {}, {characters("字")}, {"行字", "行#字"}, {"行來字", "字行", "行，字", "行"}},
        {"before", {characters("文字")}, {}, {"文字行", "文字#行"}, {"文字來行", "字行"}},
        {"distant", {}, {characters("字", 1)}, {"行來來字"}, {"行來來來字"}},
        {"distant before", {characters("字", 1)}, {}, {"字來來行"}, {"字來來來行", "字。行"}},
        {"spacer", {}, {spacer, characters("字")}, {"行來來字"}, {"行來來來字"}},
        {"detached", {}, {detached}, {"行來字"}, {"行字"}},
        {"optional", {}, {optional, characters("去")}, {"行來去", "行去"}, {"行字去"}},
        {"edges",
         {only(patternUnit::ofBoundary())},
         {only(patternUnit::ofBoundary())},
         {"行", "來，行。"},
         {"來行", "行來"}},
        {"question", {}, {characters("？")}, {"行？"}, {"行。"}},
        {"digits", {only(patternUnit::ofSemantic(classOf(SpecialClass::digits), 1))}, {}, {"12行"}, {"ab行"}},
        {"another length", {}, {characters("文"), characters("字")}, {"行文字"}, {"行文來"}},
        {"another place", {characters("來", 1), characters("去")}, {}, {"去來來行"}, {"來來行"}},
        {"exclusion", {anyButQu}, {anyButQu}, {"來行來"}, {"去行來", "來行去"}},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        const dataBase4s2p tables =
            tablesWith(bytesOf({oneItem | required | early}, literalItem(c.left, c.right))).load();
        for (const std::string_view text : c.found)
            CHECK(readsHang(tables, text));
        for (const std::string_view text : c.notFound)
            CHECK_FALSE(readsHang(tables, text));
    }
}

TEST_CASE("every form of rule list is expanded") {
    const Bytes item = literalItem({}, {characters("字")});
    const auto holds = [&](const Bytes& list) {
        test::SpeechTables tables = tablesWith(list);
        // List 0 has the item in its first half, 1 in its second, 2 refers to itself and to 0, 3 is cut off.
        const auto references = static_cast<std::int16_t>(item.size());
        tables.ruleIndex() = {item, {{0, 1}, {-1, 0}, {-1, 0}, {0, 1}, {references, 2}, {-1, 0}, {0, 1}}};
        for (const std::byte byte : bytesOf({0 << 1 | 1, 2 << 1 | 1}))
            tables.ruleIndex().text.push_back(byte);
        return readsHang(tables.load(), "行字");
    };
    CHECK(holds(bytesOf({compact | required | 1 << 3 | 3 << 5})));
    CHECK_FALSE(holds(bytesOf({compact | required | 1 << 3 | 2 << 5, 0}))); // needs an environment
    CHECK(holds(bytesOf({listReference | required | 0 << 4})));
    CHECK_FALSE(holds(bytesOf({listReference | required | 1 << 4})));
    CHECK(holds(bytesOf({listReference | required | early | 0xF0, 1})));
    CHECK(holds(bytesOf({oneItem | required, 255, 2})));
    CHECK_FALSE(holds(bytesOf({oneItem | required, 3 << 1 | 1})));
}

TEST_CASE("equal marks are read alike") {
    test::SpeechTables tables;
    tables.characters("長得", "ㄔㄤˊ ㄉㄜ˙");
    tables.word("長大", "ㄓㄤˇ ㄉㄚˋ");
    const Bytes item = literalItem({only(patternUnit::ofVariable("A", patternUnit::fullWeight))},
                                   {only(patternUnit::ofVariable("AB", 1))});
    tables.word("不", "ㄅㄨˋ", 0, bytesOf({0, 0, oneItem | early}, item));
    const dataBase4s2p loaded = tables.load();
    CHECK(said(s2pAnalysis{loaded}.analyseText("長不長大")) == "ㄓㄤˇ ㄅㄨˋ ㄓㄤˇ ㄉㄚˋ");
    CHECK(said(s2pAnalysis{loaded}.analyseText("得不長大")) == "ㄉㄜ˙ ㄅㄨˋ ㄓㄤˇ ㄉㄚˋ");
}

TEST_CASE("a sense gives prosody, and makes names") {
    test::SpeechTables tables;
    tables.word("李", "ㄌㄧˇ", 0, bytesOf({classOf(SpecialClass::surname), 0, 0}));
    // The second entry is for a syllable that the word lacks.
    tables.word("美", "ㄇㄟˇ", 0,
                bytesOf({classOf(SpecialClass::givenName), 2, 0x34, 0x12, 0x20, 0, 0, 0x01, 0}));
    const dataBase4s2p loaded = tables.load();
    const Records records = s2pAnalysis{loaded, {}, ToneChange::on}.analyseText("李美李美美美");
    CHECK(test::wordShapes(records) == "<><=>o");
    CHECK(said(records).starts_with("ㄌㄧˊ ㄇㄟˇ"));
    CHECK(records[0].semanticClass == classOf(SpecialClass::name));
    CHECK(records[1].prosody.words[2] == 0x1234);
}

TEST_CASE("a damaged word table does no harm") {
    const dataBase4s2p good =
        tablesWith(
            bytesOf({oneItem}, literalItem({characters("文字", 2)}, {only(patternUnit::ofVariable("A", 1))})))
            .load();
    const auto analyse = [&](const WordTable& words) {
        const dataBase4s2p tables{good.classes, good.readings, words};
        s2pAnalysis{tables}.analyseText("文字行來，行12行");
    };
    test::forEachDamagedCopy(good.words.serialize(good.readings), [&](ByteView file) {
        if (const std::optional<WordTable> words = WordTable::parse(file, good.readings))
            analyse(*words);
    });
    test::forEachDamagedCopy(good.words.ruleArea, [&](ByteView area) {
        WordTable words = good.words;
        words.ruleArea.assign(area.begin(), area.end());
        analyse(words);
    });
}
