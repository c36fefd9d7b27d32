#include "data/sources/lexicon.h"
#include "tests/support/test.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::data;

TEST_CASE("the lexicon is whole and in Taiwan's forms") {
    const Lexicon lexicon = Lexicon::load();
    std::string incomplete;
    for (const Character& character : lexicon.characters) {
        if (character.code.isIdeograph() &&
            (character.readings.empty() || character.cangjie.empty() || character.strokes == 0))
            incomplete += character.code.text();
    }
    CHECK(incomplete == "");

    const auto isRead = [&](std::string_view text, std::string_view reading) {
        const auto word = std::ranges::find(lexicon.words, text, &Word::text);
        return word != lexicon.words.end() &&
               std::ranges::count(word->readings, parseSyllables(reading), &WordReading::codes) == 1;
    };
    const std::pair<std::string, std::string> words[] = {{"謝謝", "ㄒㄧㄝˋ ㄒㄧㄝˋ"},
                                                         {"謝謝", "ㄒㄧㄝˋ ㄒㄧㄝ˙"},
                                                         {"因為", "ㄧㄣ ㄨㄟˋ"},
                                                         {"台灣", "ㄊㄞˊ ㄨㄢ"},
                                                         {"臺灣", "ㄊㄞˊ ㄨㄢ"},
                                                         {"看著", "ㄎㄢˋ ㄓㄜ˙"},
                                                         {"一個", "ㄧ ㄍㄜˋ"},
                                                         {"一個", "ㄧˊ ㄍㄜˋ"},
                                                         {"不要", "ㄅㄨˋ ㄧㄠˋ"},
                                                         {"不要", "ㄅㄨˊ ㄧㄠˋ"},
                                                         {"銀行業", "ㄧㄣˊ ㄏㄤˊ ㄧㄝˋ"},
                                                         {"旅居", "ㄌㄩˇ ㄐㄩ"},
                                                         {"永遠", "ㄩㄥˇ ㄩㄢˇ"},
                                                         {"知識", "ㄓ ㄕˋ"}};
    for (const auto& [text, reading] : words)
        CHECK(isRead(text, reading));
    CHECK_FALSE(isRead("銀行業", "ㄧㄣˊ ㄒㄧㄥˊ ㄧㄝˋ"));

    CHECK(zhuyinText(lexicon["台"_b5].readings.at(0).code) == "ㄊㄞˊ");
    CHECK(lexicon["污"_b5].count > 0);

    // Running text counts 地 as a particle more often than as the ground.
    const std::vector<CharReading>& counted = lexicon["地"_b5].counted;
    const auto particle = std::ranges::find(counted, parseSyllable("ㄉㄜ˙"), &CharReading::code);
    REQUIRE(particle != counted.end());
    CHECK(particle->share == doctest::Approx(7394.0 / (7394 + 4976)));
}
