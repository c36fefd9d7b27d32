// How long the phonetic engine takes to load a user's files of many words or phrases, as a restore or a
// large import leaves them: the compiled base in the reverse of its order, and the change files.
#include "bench/measure.h"
#include "bench/user_base.h"
#include "engine/include/kvph.h"
#include "support/io/file.h"
#include "support/text/big5.h"
#include "support/text/zhuyin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kavel;
using namespace kavel::bench;

namespace {

// Each figure has its bound; the time of one that grows with the square of the size is far above it.
struct Figure {
    const char* name;
    int size;
    double boundMs;
};
constexpr Figure compiledBase{"user_udb_160000_ms", 160'000, 1000};
constexpr Figure wordChanges{"user_dic_120000_ms", 120'000, 1500};
constexpr Figure shorthandChanges{"user_box_120000_ms", 120'000, 2000};

constexpr int syllablesUsed = 400; // 160,000 words of two of them
constexpr int commonIdeographs = 5401;

struct TwoSyllables {
    Pcode14 first;
    Pcode14 second;
    std::string text;
};

// Distinct words of two syllables, in the reverse of the order in which the base keeps them.
std::vector<TwoSyllables> wordsInReverse(int count) {
    std::vector<Pcode14> syllables;
    for (short code = 0; KVPH_isIcode11(code) && syllables.size() < syllablesUsed; ++code)
        syllables.push_back({static_cast<std::uint16_t>(KVPH_Icode11to14(code))});
    std::ranges::sort(syllables, {}, &Pcode14::value);
    std::vector<TwoSyllables> words;
    for (int i = 0; i < count; ++i) {
        const auto character = [&](int n) {
            return Big5Char::fromOrdinal("一"_b5.ordinal() + n % commonIdeographs).text();
        };
        words.push_back({syllables[i / syllablesUsed], syllables[i % syllablesUsed],
                         character(i) + character(i / commonIdeographs + 1)});
    }
    std::ranges::reverse(words);
    return words;
}

// The layout of the .UDB: three counts, the index of the words, none of shorthand, and the blocks.
Bytes compiledBaseOf(const std::vector<TwoSyllables>& words) {
    constexpr std::size_t firstUnit = 4;
    constexpr std::size_t unitsOfWord = 4; // two codes and two characters
    constexpr std::size_t shapeOfWord = 2; // two characters, added by the user
    ByteWriter out;
    out.u32(words.size());
    out.u32(0);
    out.u32(firstUnit + unitsOfWord * words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        out.u32(firstUnit + unitsOfWord * i);
        out.u8(unitsOfWord);
        out.u8(shapeOfWord);
    }
    out.zeros(2 * firstUnit);
    for (const TwoSyllables& word : words) {
        out.u16(word.first.value);
        out.u16(word.second.value);
        out.text(word.text);
    }
    return out.take();
}

std::string dicLinesOf(const std::vector<TwoSyllables>& words) {
    std::string text;
    for (const TwoSyllables& word : words)
        text += word.text + ' ' + zhuyinText(word.first) + ' ' + zhuyinText(word.second) + "\r\n";
    return text;
}

std::string boxLines(int count) {
    std::string text;
    for (int i = count; i-- > 0;) {
        std::string key;
        for (int rest = i; key.size() < 4 || rest > 0; rest /= 26)
            key += static_cast<char>('a' + rest % 26);
        text +=
            key + ' ' + Big5Char::fromOrdinal("一"_b5.ordinal() + i % commonIdeographs).text() + "的話\r\n";
    }
    return text;
}

bool knows(const TwoSyllables& word) {
    const short codes[] = {KVPH_Icode14to11(static_cast<short>(word.first.value)),
                           KVPH_Icode14to11(static_cast<short>(word.second.value))};
    return KVPH_existKavelVoc(codes, word.text.c_str(), 2) & known::asUserWord;
}

bool hasShorthand() {
    contPhrZone zones[1];
    short zoneCount = 0;
    return KVPH_getShortHandIndex("*", zones, zoneCount, 1) > 0;
}

// The time that customizing takes with this file in a base of its own.
template <typename Loaded>
double loadingMs(const char* extension, ByteView contents, Loaded&& loaded) {
    const FreshUserBase base;
    if (!replaceFile(base.name() + extension, contents)) {
        std::fprintf(stderr, "the user's file cannot be written\n");
        std::exit(1);
    }
    kernelConfigRec config;
    KVPH_getDefaultKernelConfig(config);
    copyText(base.name(), config.userBase, enginePathSize);
    char messages[engineMessageSize];
    const double seconds = secondsFor([&] { KVPH_customizeKavelBase(config, messages); });
    if (!loaded()) {
        std::fprintf(stderr, "the user's base did not load: %s\n", messages);
        std::exit(1);
    }
    return seconds * 1000;
}

} // namespace

int main() {
    kernelConfigRec config;
    KVPH_getDefaultKernelConfig(config);
    short line = 0;
    char messages[engineMessageSize];
    if (KVPH_openKavelInputLine(config, line, messages, nullptr) != status::ok) {
        std::fprintf(stderr, "the phonetic engine does not start: %s\n", messages);
        return 1;
    }
    const std::vector<TwoSyllables> words = wordsInReverse(compiledBase.size);
    const auto knowsFirst = [&] { return knows(words.front()); };
    bool withinBounds = printFigure(compiledBase.name, loadingMs(".UDB", compiledBaseOf(words), knowsFirst),
                                    compiledBase.boundMs);
    const std::vector<TwoSyllables> changes(words.begin(), words.begin() + wordChanges.size);
    withinBounds &= printFigure(wordChanges.name, loadingMs(".DIC", asBytes(dicLinesOf(changes)), knowsFirst),
                                wordChanges.boundMs);
    withinBounds &= printFigure(shorthandChanges.name,
                                loadingMs(".BOX", asBytes(boxLines(shorthandChanges.size)), hasShorthand),
                                shorthandChanges.boundMs);
    KVPH_closeKavelInputLine(line);
    return withinBounds ? 0 : 1;
}
