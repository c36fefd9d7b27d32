#include "support/text/romanisation.h"

#include "support/text/pinyin.h"
#include "support/text/syllables.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("the four romanisations") {
    const char* const rows[][5] = {
        {"ㄅㄠ", "bao", "bao", "bau", "pao"},
        {"ㄓ", "zhi", "jhih", "jr", "chih"},
        {"ㄘ", "ci", "cih", "tsz", "tz'u"},
        {"ㄓㄜ", "zhe", "jhe", "je", "che^"},
        {"ㄒㄩ", "xu", "syu", "shiu", "hsu"},
        {"ㄌㄩ", "lv", "lyu", "liu", "lu_"},
        {"ㄑㄩㄥ", "qiong", "cyong", "chiung", "ch'iung"},
        {"ㄈㄥ", "feng", "fong", "feng", "fe^ng"},
        {"ㄉㄨㄛ", "duo", "duo", "duo", "to"},
        {"ㄍㄨㄟ", "gui", "guei", "guei", "kuei"},
        {"ㄨㄣ", "wen", "wun", "wen", "we^n"},
        {"ㄧㄡ", "you", "you", "you", "yu"},
    };
    for (const auto& row : rows) {
        for (int system = 0; system < 4; ++system)
            CHECK(romanise(parseSyllable(row[0]), static_cast<Romanisation>(system)) == row[system + 1]);
    }
}

TEST_CASE("both pinyins read back as the syllable that they spell") {
    for (const Pcode14 syllable : allSyllables()) {
        if (syllable == parseSyllable("ㄝ"))
            continue;
        CAPTURE(pinyinKey(syllable));
        CHECK(parsePinyin(pcodeToPinyin(syllable)) == syllable);
        CHECK(findRomanised(romanise(syllable, Romanisation::tongyong), Romanisation::tongyong) == syllable);
    }
}

TEST_CASE("variant pinyin spellings") {
    const char* const rows[][2] = {
        {"zh", "ㄓ"}, {"b", "ㄅ"},         {"nyu", "ㄋㄩ"}, {"lue", "ㄌㄩㄝ"}, {"jv", "ㄐㄩ"},
        {"yv", "ㄩ"}, {"jyong", "ㄐㄩㄥ"}, {"hau", "ㄏㄠ"}, {"eh", "ㄝ"},      {"bv", ""},
        {"gyun", ""}, {"xa", ""},          {"", ""},
    };
    for (const auto& row : rows)
        CHECK(zhuyinText(parsePinyin(row[0])) == row[1]);
    CHECK(pcodeToPinyin(parseSyllable("ㄋㄩˇ")) == "nv3");
    CHECK(pinyinKey(parseSyllable("ㄉㄜ˙")) == "de5");
}
