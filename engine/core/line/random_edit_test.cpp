// Seeded runs of edits in both engines: long ones on the real tables, short ones on damaged files. The
// sanitizers judge, and so does a plain model of where the cursor must be.
#include "engine/core/line/editable_translator.h"

#include "engine/core/analysis/super_base.h"
#include "engine/testing/table_fixture.h"
#include "support/io/file.h"
#include "tests/support/test.h"

#include <random>

using namespace kavel;
using namespace kavel::engine;
using namespace kavel::test;

namespace {

constexpr int editCount = 20000;

// Characters that make many overlapping words with each other.
constexpr std::string_view material = "中華民國人大學生活動物理論文化工作家長城市場一個是不了的，。";

class RandomEditor {
public:
    RandomEditor(const dataBase& tables, std::uint16_t flags)
        : centre_(tables.codes()), userBase_(tables), line_(bases_, flags, {}, output()) {
        line_.output().setRealTime(false);
    }

    void customize(const std::string& baseName) { bases_.customize(baseName); }
    // The second load takes the words that were learned over into the binary file.
    void saveAll() {
        REQUIRE(bases_.learned().saveHeuristic());
        customize(std::string(userBase_.name()));
    }

    // A word of the user's own, so that the user's file of words is there whatever the edits taught.
    void addUserWord() {
        SpelledWord word;
        for (const std::size_t at : {0, 2})
            word.append(centre_.unitCodesOf(Big5Char::at(material, at)).front(), Big5Char::at(material, at));
        REQUIRE(userBase_.addCustVoc(word, WordType::added) == UserStatus::done);
    }

    void edit(int times) {
        for (; times > 0; --times)
            edit();
    }

    void edit() {
        const int total = line_.getTotal();
        const int cursor = line_.cursorPosition();
        const int growth = chance(2) ? insert() : change();
        const int sentOut = static_cast<int>(line_.output().getOutBuf().size());
        const LineDisplay shown = line_.display();

        REQUIRE(shown.text.size() == shown.marks.size());
        REQUIRE(shown.text.find('\0') == std::string::npos);
        REQUIRE(line_.getTotal() <= line_.maxLength());
        REQUIRE(cutBetweenChars(shown.text, line_.cursorPosition()).size() == line_.cursorPosition());
        if (growth > 0) {
            REQUIRE(line_.getTotal() + sentOut == total + growth);
            REQUIRE(line_.cursorPosition() == std::max(cursor + growth - sentOut, 0));
        }
        if (chance(3))
            convert();
    }

    // What the line has come to by its edits is what a new line makes of the same units.
    void compareWithFreshLine() {
        translator fresh(bases_, line_.analysis().flags());
        for (const analysisUnit& unit : line_.analysis().units()) {
            line_.analysis().markUpdate(fresh.unitCount());
            fresh.insertUnit(
                fresh.unitCount(),
                {.kind = unit.kind, .text = unit.text, .codes = unit.codes, .fixed = unit.fixed});
        }
        REQUIRE(line_.analysis().getResult(false).text == fresh.getResult(false).text);
    }

private:
    LineOutput output() { return {released_, nullptr, SendCodes::no}; }
    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

    // Mostly the next one, so that words come about.
    Big5Char someCharacter() {
        place_ = (chance(4) ? below(material.size()) : place_ + 1) % (material.size() / 2);
        return Big5Char::at(material, 2 * place_);
    }

    void replaceFocusCode() {
        for (const UnitCode code : centre_.unitCodesOf(someCharacter()))
            line_.stableModify(code, someCharacter());
    }

    std::string someWord() {
        const std::vector<PlacedWord> words = line_.getCursorVocs();
        if (words.empty() || chance(4))
            return someCharacter().text() + someCharacter().text().substr(0, below(3));
        const PlacedWord& chosen = words[below(words.size())];
        line_.locate(line_.positionOf(chosen.unit));
        return chosen.text;
    }

    // Returns the bytes inserted.
    int insert() {
        if (chance(8))
            return line_.insKey("ab1, "[below(5)]);
        const Big5Char character = someCharacter();
        std::vector<UnitCode> codes = centre_.unitCodesOf(character);
        if (codes.empty() || chance(12))
            line_.insBig5(character);
        else
            line_.insert(std::move(codes), "a string of too many keys", chance(10) ? character : Big5Char());
        return 2;
    }

    int change() {
        const std::function<void()> changes[] = {
            [&] { line_.proceed(below(9) - 4); },
            [&] { line_.locate(below(60)); },
            [&] { chance(3) ? line_.goHome() : line_.goEnd(); },
            [&] { line_.delCursor(); },
            [&] { line_.backDelCursor(); },
            [&] { line_.dupCursor(); },
            [&] { line_.toggleDisconnect(); },
            [&] { line_.stabilize(someWord()); },
            [&] { line_.stabilizeEx(someWord()); },
            [&] { line_.stabilizeNoLearn(someWord()); },
            [&] { replaceFocusCode(); },
            [&] { line_.regetLink(below(40) - 2); },
            [&] { line_.setStrokes(below(40) - 2, "keys"); },
            [&] { line_.getDBallVocs(), line_.getDefinedVoc(1 + below(maxVocLength)); },
            [&] { chance(10) ? line_.reset() : line_.sendAllOut(); },
            [&] { line_.adjustSize(chance(10) ? below(12) - 2 : defaultLineLength); },
        };
        changes[below(std::size(changes))]();
        return 0;
    }

    void convert() {
        if (line_.focusPos() && chance(20))
            line_.analysis().traceTranslation(*line_.focusPos(), [](std::string_view) {});
        line_.analysis().translate();
        REQUIRE_FALSE(line_.analysis().isDirty());
        for (const analysisUnit& unit : line_.analysis().units())
            REQUIRE((!unit.fixed || unit.character == unit.fixed));
    }

    std::mt19937 random_{8};
    std::size_t place_ = 0;
    const ph2b5Center& centre_;
    customBase userBase_;
    superBase bases_{userBase_};
    std::string released_;
    editableTranslator line_;
};

void editAtRandom(dataBase&& tables, const std::string& folder) {
    REQUIRE(tables.loadTable(KAVEL_TABLES_DIR "/" + folder + "/"));
    RandomEditor learning(tables, lineFlags::all);
    RandomEditor steady(tables, lineFlags::mainWords);
    for (int i = 0; i < editCount; ++i) {
        CAPTURE(i);
        learning.edit();
        steady.edit();
        if (i % 20 == 0)
            steady.compareWithFreshLine();
    }
}

TableFixture smallTables() {
    TableFixture fixture;
    fixture.word("中華民國", "ㄓㄨㄥ ㄏㄨㄚˊ ㄇㄧㄣˊ ㄍㄨㄛˊ").word("國人", "ㄍㄨㄛˊ ㄖㄣˊ");
    fixture.word("大學生", "ㄉㄚˋ ㄒㄩㄝˊ ㄕㄥ").word("生活", "ㄕㄥ ㄏㄨㄛˊ").word("活動", "ㄏㄨㄛˊ ㄉㄨㄥˋ");
    fixture.homophones("ㄕˋ", "是市").cangjie("l", "中").cangjie("o", "人大");
    return fixture;
}

constexpr int editsPerDamage = 25;

template <typename Tables>
void editOnDamagedTables(const TableFiles& whole) {
    for (const char* name : {"P2B.TAB", "C2B.TAB", "KAVEL.TAB", "CAMN.TAB"}) {
        if (!whole.contains(name))
            continue;
        TableFiles files = whole;
        forEachDamagedCopy(whole.at(name), [&](ByteView damaged) {
            files[name].assign(damaged.begin(), damaged.end());
            Tables tables;
            if (tables.loadTable(files))
                RandomEditor(tables, lineFlags::all).edit(editsPerDamage);
        });
    }
}

void editOnDamagedUserFiles(const dataBase& tables) {
    const TempFolder folder;
    RandomEditor editor(tables, lineFlags::all);
    editor.customize(folder / "GOOD");
    editor.edit(2000);
    editor.addUserWord();
    editor.saveAll();
    for (const std::string extension : {".UDB", ".LRN"}) {
        forEachDamagedCopy(asBytes(fileText(folder / "GOOD" + extension)), [&](ByteView damaged) {
            writeText(folder / "BAD" + extension, asText(damaged));
            editor.customize(folder / "BAD");
            editor.edit(editsPerDamage);
        });
        removeFile(folder / "BAD" + extension);
    }
}

} // namespace

TEST_CASE("random edits leave a phonetic line sound") {
    editAtRandom(PhoneticBase(), "PHTAB");
}

TEST_CASE("random edits leave a shape-code line sound") {
    editAtRandom(ShapeBase(), "B5TAB");
}

TEST_CASE("damaged tables are refused, or do no harm") {
    editOnDamagedTables<PhoneticBase>(smallTables().phoneticFiles());
    editOnDamagedTables<ShapeBase>(smallTables().shapeFiles());
}

TEST_CASE("damaged user files do no harm") {
    editOnDamagedUserFiles(*smallTables().phonetic());
    editOnDamagedUserFiles(*smallTables().shape());
}
