#include "control/tables/pinyin_spelling.h"
#include "control/tables/tone_marks.h"
#include "support/text/romanisation.h"
#include "support/text/syllables.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("every syllable can be typed key by key in either pinyin") {
    for (const Pcode14 syllable : allSyllables()) {
        if (syllable == parseSyllable("ㄌㄛ")) // "lo" is short for "luo"
            continue;
        for (const bool folding : {false, true}) {
            const std::string keys =
                romanise(syllable, folding ? Romanisation::tongyong : Romanisation::hanyu) + "f";
            CAPTURE(keys);
            for (std::size_t typed = 1; typed <= keys.size(); ++typed)
                CHECK(isPinyinSpelling(keys.substr(0, typed), folding));
            CHECK(completeSpelling(keys, folding) == pinyinKey(syllable.withTone(Tone::third)));
        }
    }
    for (const char* keys : {"", "3", "bx", "bio3", "jh", "ni33"})
        CHECK_FALSE(isPinyinSpelling(keys, false));
}

TEST_CASE("shorthands and other spellings are completed") {
    const char* const rows[][3] = {
        // typed, Hanyu, Tongyong
        {"ci2", "ci2", "qi2"},        {"c6", "ci2", "ci2"},         {"si", "si1", "xi1"},
        {"jhk ", "jhang1", "zhang1"}, {"BKj", "bang4", "bang4"},    {"zhl0", "zheng5", "zheng5"},
        {"ikd", "yang2", "yang2"},    {"sho", "shuo1", "shuo1"},    {"nyu3", "nv3", "nv3"},
        {"ziau4", "ziau4", "jiao4"},  {"zyog3", "zyog3", "jiong3"},
    };
    for (const auto& row : rows) {
        CHECK(completeSpelling(row[0], false) == row[1]);
        CHECK(completeSpelling(row[0], true) == row[2]);
    }
    CHECK(expandShorthand("zhl") == "zheng");
    CHECK(expandShorthand("bks") == "bang5");
    CHECK_FALSE(expandShorthand("ak"));
}

TEST_CASE("converting a reading for display") {
    using enum Spelling;
    const struct {
        const char* text;
        Spelling from, to;
        const char *withDigit, *withMark;
    } cases[] = {
        {"zhong3", hanyu, tongyong, "jhong3", "jh\xCB\x81ng"},
        {"ㄌㄧㄡˊ", zhuyin, hanyu, "liu2", "li\xCB\x84"},
        {"ㄌㄧㄡˊ", zhuyin, tongyong, "liou2", "li\xCB\x80u"},
        {"ㄍㄨㄟ", zhuyin, hanyu, "gui1", "gu\xCB\x3B"},
        {"ㄉㄜ˙", zhuyin, hanyu, "de5", "de5"},
        {"nv3", hanyu, hanyu, "nuu3", "n\xCB\x87"},
        {"nuu3", hanyu, tongyong, "nyu3", "ny\xCB\x85"},
        {"lyue4", tongyong, hanyu, "lve4", "l\xCB\x88\xCB\x3A"},
        {"ci2", tongyong, zhuyin, "ㄑㄧ2", "ㄑㄧ2"},
        {"xu", hanyu, tongyong, "syu", "syu"},
        {"ㄅㄩˋ", zhuyin, hanyu, "ㄅㄩˋ", "ㄅㄩˋ"},
        {"", hanyu, tongyong, "", ""},
    };
    for (const auto& expected : cases) {
        CHECK(convertSpelling(expected.text, expected.from, expected.to, ToneStyle::digit) ==
              expected.withDigit);
        CHECK(convertSpelling(expected.text, expected.from, expected.to, ToneStyle::mark) ==
              expected.withMark);
    }
}
