// The choice of words, and the tables that the build has made with it.
#include "data/dictionary/symbols.h"
#include "data/dictionary/word_choice.h"

#include "engine/core/analysis/super_base.h"
#include "engine/core/line/editable_translator.h"
#include "engine/testing/table_fixture.h"
#include "tests/support/test.h"

#include <set>

using namespace kavel;
using namespace kavel::data;
using namespace kavel::engine;
using namespace kavel::test;

namespace {

template <class Base>
const Base& builtTables(const char* folder) {
    static Base tables;
    static const LoadResult result = tables.loadTable(KAVEL_TABLES_DIR "/" + std::string(folder));
    REQUIRE_MESSAGE(result, result.message);
    return tables;
}

std::string convert(const dataBase& tables, const std::vector<std::vector<UnitCode>>& units) {
    customBase user(tables);
    superBase base(user);
    translator line(base, lineFlags::mainWords);
    for (const std::vector<UnitCode>& codes : units)
        line.insertUnit(line.unitCount(), {.codes = codes});
    return line.getResult(false).text;
}

// Types the same unit again and again, as the only one of its line.
struct LoneUnit {
    const dataBase& tables;
    std::vector<UnitCode> codes;
    customBase user{tables};
    superBase base{user};
    std::string released{};
    editableTranslator line{base, lineFlags::all, {}, {released, nullptr, SendCodes::no}};

    std::string type() {
        line.reset();
        line.insert(codes, "");
        return line.analysis().getResult(false).text;
    }
    std::string typeAfterPicking(std::string_view character) {
        type();
        line.stabilize(character);
        line.analysis().translate();
        return type();
    }
};

// Each character is typed with one letter.
TypedWord typed(std::string_view keys, std::string_view text, double count) {
    TypedWord result{{}, count};
    for (std::size_t i = 0; i < keys.size(); ++i)
        result.word.append(keys[i], Big5Char::at(text, 2 * i));
    return result;
}

} // namespace

TEST_CASE("a word is taken when it is likelier than its parts, and weighed against them") {
    const std::vector<MainWord> chosen = chooseWords({
        typed("d", "的", 5e6),
        typed("s", "是", 3e6),
        typed("m", "目", 1e3),
        typed("q", "卻", 1e5),
        typed("ds", "得勢", 4e3), // 的是 is far likelier
        typed("md", "墓地", 2e3),
        typed("md", "目的", 3e4),
        typed("md", "募的", 9), // homophones
        typed("dq", "的確", 1e5),
    });
    REQUIRE(chosen.size() == 3);
    CHECK(chosen[0].word.text() + chosen[1].word.text() + chosen[2].word.text() == "的確目的墓地");
    // The commoner word loses the character between them, for 目 hardly ever stands alone.
    CHECK(chosen[1].weights.lengthWeight > chosen[0].weights.baseWeight);
    CHECK(chosen[1].weights.lengthWeight <= 18);
}

TEST_CASE("every ideograph and symbol can be typed in both engines") {
    const PhoneticCentre& phonetic = builtTables<PhoneticBase>("PHTAB").codes();
    const CangjieCentre& shape = builtTables<ShapeBase>("B5TAB").codes();
    std::set<Big5Char> byReading;
    for (int code = 0; code < phonetic.codeCount(); ++code) {
        const auto characters = phonetic.IcodeToBig5s(code, 0, INT16_MAX);
        byReading.insert(characters.begin(), characters.end());
    }
    for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal) {
        const Big5Char character = Big5Char::fromOrdinal(ordinal);
        const bool isSymbol = character <= "ˋ"_b5;
        if (!character.isIdeograph() && !isSymbol)
            continue;
        CAPTURE(character.number());
        REQUIRE(byReading.contains(character));
        // The codes Y and Y to A come next to those of the symbols, and count as theirs.
        const CJ25 code = shape.b2Ccode(character);
        const bool besideSymbols =
            code.headTail == str2cj25("y").headTail || code.headTail == str2cj25("ya").headTail;
        REQUIRE(shape.isSymbolCcode(character.memoryOrder()) == (isSymbol || besideSymbols));
        const auto alike =
            shape.getBlockBig5(shape.getBlockPhon(character), 0, isSymbol ? INT16_MAX : maxUnitCodes);
        REQUIRE(std::ranges::count(alike, character) == 1);
    }
    CHECK(phonetic.getIcodeGestures(Pcode14::fromSymbol(',')).size() == symbolGroups().size());
    CHECK(shape.getFreq("的"_b5) < shape.getFreq("龜"_b5));
}

TEST_CASE("the phonetic tables convert everyday sentences") {
    const auto& tables = builtTables<PhoneticBase>("PHTAB");
    const std::pair<std::string_view, std::string_view> sentences[] = {
        {"今天天氣很好，", "ㄐㄧㄣ ㄊㄧㄢ ㄊㄧㄢ ㄑㄧˋ ㄏㄣˇ ㄏㄠˇ #<"},
        {"這是一個有趣的問題。", "ㄓㄜˋ ㄕˋ ㄧˊ ㄍㄜˋ ㄧㄡˇ ㄑㄩˋ ㄉㄜ˙ ㄨㄣˋ ㄊㄧˊ #>"},
        {"不要為了台灣", "ㄅㄨˊ ㄧㄠˋ ㄨㄟˋ ㄌㄜ˙ ㄊㄞˊ ㄨㄢ"},
        {"ㄅ", "ㄅ"},
    };
    for (const auto& [text, spelling] : sentences) {
        std::vector<std::vector<UnitCode>> units;
        for (const UnitCode code : codesOf(tables, spelling))
            units.push_back({code});
        CHECK(convert(tables, units) == text);
    }
}

TEST_CASE("a word decides between characters that share a Cangjie code") {
    const auto& tables = builtTables<ShapeBase>("B5TAB");
    for (const std::string_view text : {"未來", "宋朝", "皮膚", "黑板"}) {
        std::vector<std::vector<UnitCode>> units;
        for (const std::string_view character : splitChars(text)) {
            units.emplace_back();
            const CodeIndex code = tables.codes().getBlockPhon(Big5Char::at(character));
            for (const Big5Char alike : tables.codes().getBlockBig5(code, 0, maxUnitCodes))
                units.back().push_back(alike.memoryOrder());
        }
        CHECK(convert(tables, units) == text);
    }
}

TEST_CASE("a corrected character wins on its own, unless it is up against one of the commonest") {
    const auto& phonetic = builtTables<PhoneticBase>("PHTAB");
    LoneUnit syllable{phonetic, codesOf(phonetic, "ㄌㄧㄣˊ")};
    REQUIRE(syllable.type() == "林");
    // In the phonetic engine a character is doubted at first, and wins from its second correction. One
    // that wins is forgotten as soon as another is chosen, and choosing it while it is shown keeps it.
    const std::pair<const char*, const char*> picks[] = {
        {"琳", "林"}, {"琳", "琳"}, {"鱗", "林"}, {"鱗", "鱗"},
        {"林", "林"}, {"琳", "林"}, {"琳", "琳"}, {"琳", "琳"},
    };
    for (const auto& [picked, shown] : picks)
        CHECK(syllable.typeAfterPicking(picked) == shown);
    LoneUnit commonest{phonetic, codesOf(phonetic, "ㄕˋ")};
    commonest.typeAfterPicking("釋");
    CHECK(commonest.typeAfterPicking("釋") == "是");

    LoneUnit shape{builtTables<ShapeBase>("B5TAB"), {"日"_b5.memoryOrder(), "曰"_b5.memoryOrder()}};
    for (const char* picked : {"曰", "日"})
        CHECK(shape.typeAfterPicking(picked) == picked);
}

TEST_CASE("a suppressed character gives way to the next commonest") {
    const auto& tables = builtTables<PhoneticBase>("PHTAB");
    LoneUnit syllable{tables, codesOf(tables, "ㄌㄧㄣˊ")};
    for (int place = 1; place < 4; ++place) {
        syllable.user.addCustVoc(spelled(tables, syllable.type(), "ㄌㄧㄣˊ"), WordType::suppressed);
        CHECK(syllable.type() == tables.codes().characterOf(syllable.codes[0], place).text());
    }
}
