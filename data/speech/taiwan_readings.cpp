// A few readings kept by hand, as a dictionary is kept, where the sources are wrong or silent.
#include "data/speech/taiwan_readings.h"

#include <algorithm>

namespace kavel::data {
namespace {

struct TaiwanReading {
    std::string_view text;
    std::string_view zhuyin;
    std::string_view spelledAs = {}; // the spelling that the word list counts, when it counts another
};

// Each line says why the sources do not do.
constexpr TaiwanReading taiwanReadings[] = {
    // The word list writes only 瞭解; 了解 is at least as common, and with no count it never beats 了.
    {"了解", "ㄌㄧㄠˇ ㄐㄧㄝˇ", "瞭解"},
    // The dictionary gives the first tone of a northern colloquial reading; 著 of 睡著 is ㄓㄠˊ.
    {"睡不著", "ㄕㄨㄟˋ ㄅㄨˋ ㄓㄠˊ"},
    // "Cheap" is by far the common word; the reading of 方便's 便 is the bookish "expedient" (便宜行事),
    // and the dictionary leaves open which of the two is met more.
    {"便宜", "ㄆㄧㄢˊ ㄧˊ"},
    // The word list counts as these words what is mostly two: "all will" and "in the ... 's"; their own
    // readings (ㄉㄨ "metropolis", ㄓㄨㄥˋ ㄉㄧˋ "hits the mark") are rare, and longer words keep them
    // (都會區).
    {"都會", "ㄉㄡ ㄏㄨㄟˋ"},
    {"中的", "ㄓㄨㄥ ㄉㄜ˙"},
};

Word* find(Lexicon& lexicon, std::string_view text) {
    const auto found = std::ranges::find(lexicon.words, text, &Word::text);
    return found != lexicon.words.end() ? &*found : nullptr;
}

} // namespace

void addTaiwanReadings(Lexicon& lexicon) {
    for (const TaiwanReading& line : taiwanReadings) {
        Word* word = find(lexicon, line.text);
        if (!word) {
            word = &lexicon.words.emplace_back();
            word->text = line.text;
        }
        if (const Word* other = line.spelledAs.empty() ? nullptr : find(lexicon, line.spelledAs);
            other && other->count > word->count) {
            for (const std::string_view character : splitChars(line.text))
                lexicon.characters[Big5Char::at(character).ordinal()].usage += other->count - word->count;
            word->count = other->count;
        }
        word->readings = {{parseSyllables(line.zhuyin), 1}};
        word->hasOwnReading = true;
    }
    std::ranges::stable_sort(lexicon.words, std::greater(), &Word::count);
}

} // namespace kavel::data
