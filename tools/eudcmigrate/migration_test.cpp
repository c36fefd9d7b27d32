#include "tools/eudcmigrate/migration.h"

#include "support/io/file.h"
#include "tests/support/test.h"
#include "tools/eudcmigrate/test_dictionary.h"

#include <filesystem>

using namespace kavel;
using namespace kavel::eudc;

namespace {

// U+E000 and on are FA40 and on, whose trail bytes read "@", "A", "B".
Big5Char toBig5(char16_t unicode) {
    return unicode >= 0xE000 ? Big5Char::fromNumber(0xFA40 + unicode - 0xE000) : Big5Char{};
}

struct Installation {
    test::TempFolder folder;
    const std::string soundAlikePath = folder / "SPKTAB/B5EFAKEB5.TBL";

    Installation() {
        std::filesystem::create_directory(folder / "SPKTAB");
        put({zhuyinTableLayout, {{"184", "爸"_b5}, {"184", "罷"_b5}, {"2k7", "的"_b5}}});
        put({pinyinTableLayout, {{"ba4", "爸"_b5}, {"de5", "的"_b5}}});
        put({cangjieTableLayout, {{"B", "月"_b5}}});
    }

    void put(const KeyTable& table) {
        test::writeText(folder / table.layout.fileName, asText(table.serialize()));
    }

    // A user-defined character is listed as its trail byte.
    std::string listed(const KeyTableLayout& layout) const {
        const KeyTable table =
            KeyTable::parse(asBytes(test::fileText(folder / layout.fileName)), layout).value();
        std::string text;
        for (const KeyRecord& record : table.records)
            text += record.keys + "=" +
                    record.character.text().substr(record.character.isIdeograph() ? 0 : 1) + " ";
        return text;
    }

    Outcome migrate(const DictionaryKind& kind, const std::string& dictionary) const {
        test::writeText(folder / "user.dic", dictionary);
        std::FILE* progress = std::tmpfile();
        Migration migration(folder.path(), toBig5, progress);
        migration.addDictionary(folder / "user.dic", kind);
        std::fclose(progress);
        return migration.outcome();
    }
};

} // namespace

TEST_CASE("characters with readings go into both phonetic tables once, and get a sound-alike") {
    for (const DictionaryKind& kind : {dictionaryKinds[0], dictionaryKinds[1]}) {
        const Installation installed;
        const std::string dictionary = test::dictionaryFile(kind, {{0xE000, {1, 25, 0, 41}},
                                                                   {0xE001, {8, 24, 40}},
                                                                   {0xE002, {1, 38}},
                                                                   {0xE003, {5, 27, 42}},
                                                                   {0xE004, {99}},
                                                                   {u'a', {1, 25}}});
        for (int run = 0; run < 2; ++run) {
            CHECK(installed.migrate(kind, dictionary) == Outcome::done);
            CHECK(installed.listed(zhuyinTableLayout) == "1=B 184=爸 184=罷 184=@ 2k7=的 2k7=C xm3=A ");
            CHECK(installed.listed(pinyinTableLayout) == "ba4=爸 ba4=@ de5=的 de5=C lv3=A ");
            CHECK(fakeB5Tbl::parse(*readFile(installed.soundAlikePath))->soundAlikes ==
                  std::map<Big5Char, Big5Char>{{toBig5(0xE000), "爸"_b5}, {toBig5(0xE003), "的"_b5}});
        }
    }
}

TEST_CASE("characters with Cangjie codes go into that table, as far as the dictionary is whole") {
    for (const DictionaryKind& kind : {dictionaryKinds[2], dictionaryKinds[3]}) {
        const Installation installed;
        std::string dictionary =
            test::dictionaryFile(kind, {{0xE000, {26, 2, 3, 4, 5}}, {0xE001, {1, 0, 27, 1}}, {0xE002, {3}}});
        dictionary.pop_back();
        CHECK(installed.migrate(kind, dictionary) == Outcome::done);
        CHECK(installed.listed(cangjieTableLayout) == "AA=A B=月 ZBCDE=@ ");
    }
}

TEST_CASE("what cannot be read or written costs no table its contents") {
    const Installation installed;
    const DictionaryKind& kind = dictionaryKinds[0];
    const std::string dictionary = test::dictionaryFile(kind, {{0xE000, {1, 25, 41}}});
    const std::string before = installed.listed(zhuyinTableLayout);

    SUBCASE("the dictionary") {
        CHECK(installed.migrate(kind, "short") == Outcome::done);
    }
    SUBCASE("the key table") {
        test::writeText(installed.folder / "CJ.TBL", "cut");
        CHECK(installed.migrate(dictionaryKinds[2],
                                test::dictionaryFile(dictionaryKinds[2], {{0xE000, {1}}})) ==
              Outcome::cannotRead);
        CHECK(test::fileText(installed.folder / "CJ.TBL") == "cut");
    }
    SUBCASE("the sound-alike table") {
        std::filesystem::remove(installed.folder / "SPKTAB");
        CHECK(installed.migrate(kind, dictionary) == Outcome::cannotWrite);
    }
    CHECK(installed.listed(zhuyinTableLayout) == before);
}
