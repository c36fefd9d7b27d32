// What the phonetic engine gains by learning, on the corpus cut in two halves. A user corrects every
// wrong character of the first half, from the left, as the lists let one: by the longest listed word
// that matches the text, else by a character of the same sound. Each figure starts from a user base of
// its own, and the lines learn all the while, as they do for a user. Other text, when it is given, is
// typed after the same lessons.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "bench/phonetic_typing.h"
#include "bench/text_learning.h"
#include "bench/user_base.h"
#include "engine/include/kvph.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace kavel;
using namespace kavel::bench;

namespace {

constexpr short longestClause = 1000; // bytes
constexpr short mostHomophones = 512;

// The characters of each clause that came out right.
using Tally = std::vector<int>;

double percentOf(const Tally& right, std::span<const Clause> clauses) {
    double all = 0;
    for (const Clause& clause : clauses)
        all += static_cast<double>(clause.syllables.size());
    double sum = 0;
    for (const int each : right)
        sum += each;
    return 100 * sum / all;
}

class Line {
public:
    explicit Line(const FreshUserBase& base) {
        kernelConfigRec config;
        KVPH_getDefaultKernelConfig(config);
        config.flags = lineFlags::all;
        copyText(base.name(), config.userBase, sizeof config.userBase);
        char messages[engineMessageSize];
        if (KVPH_openKavelInputLine(config, handle_, messages, nullptr) != status::ok) {
            std::fprintf(stderr, "the phonetic engine does not start: %s\n", messages);
            std::exit(1);
        }
        KVPH_customizeKavelBase(config, messages);
        KVPH_adjustKavelBufSize(handle_, longestClause);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { KVPH_closeKavelInputLine(handle_); }

    // Key by key, as a user types.
    void type(const Clause& clause) { typeSyllables(handle_, clause); }
    // Sends what the line shows to the application, as Enter does.
    void send() { KVPH_moveKavelBufToQue(handle_); }

    std::string text() const {
        char text[longestClause + 1];
        char marks[longestClause + 1];
        return {text, static_cast<std::size_t>(KVPH_getKavelBufWhole(handle_, text, marks))};
    }

    // Corrects the character that starts at the byte; false when no list offers what the text has.
    bool correct(const Clause& clause, std::size_t at) {
        locate(at);
        if (const std::optional<Placed> word = longestMatchingWord(clause)) {
            locate(word->start);
            KVPH_stabilizeKavelBreakVoc(handle_, word->text.c_str());
        } else if (const Big5Char wanted = Big5Char::at(clause.text, at); hasHomophone(wanted)) {
            KVPH_stabilizeKavelVoc(handle_, wanted.text().c_str());
        } else {
            return false;
        }
        KVPH_updateKavelBuffer(handle_);
        return true;
    }

private:
    struct Placed {
        std::string text;
        std::size_t start = 0;
    };

    void locate(std::size_t at) { KVPH_locateKavelCursor(handle_, static_cast<short>(at)); }

    // Of the words that the list of words of the same sound offers at the cursor.
    std::optional<Placed> longestMatchingWord(const Clause& clause) const {
        std::vector<char> words(wordListSize);
        char starts[maxListedWords] = {};
        short code = 0;
        const short count = KVPH_getCursorVocs(handle_, code, words.data(), starts);
        std::optional<Placed> longest;
        const char* word = words.data();
        for (short i = 0; i < count; ++i, word += std::strlen(word) + 1) {
            const Placed listed{word, static_cast<unsigned char>(starts[i])};
            if (clause.text.compare(listed.start, listed.text.size(), listed.text) == 0 &&
                (!longest || listed.text.size() > longest->text.size()))
                longest = listed;
        }
        return longest;
    }

    // Among the characters that the list of characters offers for the syllable at the cursor.
    bool hasHomophone(Big5Char wanted) const {
        const short code = KVPH_getFocusIcode11(handle_);
        short characters[mostHomophones];
        const short count = code < 0 ? 0 : KVPH_IcodeToBig5s(characters, code, 0, mostHomophones);
        return std::ranges::count(std::span(characters, std::max<short>(count, 0)),
                                  static_cast<short>(wanted.memoryOrder())) > 0;
    }

    short handle_ = 0;
};

std::optional<std::size_t> firstWrong(std::string_view typed, const Clause& clause, std::size_t from) {
    for (std::size_t at = from; at < clause.text.size(); at += 2) {
        if (Big5Char::at(typed, at) != Big5Char::at(clause.text, at))
            return at;
    }
    return std::nullopt;
}

int rightIn(std::string_view typed, const Clause& clause) {
    int right = 0;
    for (std::size_t at = 0; at < clause.text.size(); at += 2)
        right += Big5Char::at(typed, at) == Big5Char::at(clause.text, at);
    return right;
}

struct Typed {
    Tally right;    // each clause as it comes out before any correction
    int broken = 0; // right characters that a correction turned wrong
};

int brokenBy(std::string_view before, std::string_view after, const Clause& clause) {
    int broken = 0;
    for (std::size_t at = 0; at < clause.text.size(); at += 2) {
        const Big5Char wanted = Big5Char::at(clause.text, at);
        broken += Big5Char::at(before, at) == wanted && Big5Char::at(after, at) != wanted;
    }
    return broken;
}

Typed typeAll(Line& line, std::span<const Clause> clauses, bool correcting) {
    Typed typed;
    for (const Clause& clause : clauses) {
        line.type(clause);
        typed.right.push_back(rightIn(line.text(), clause));
        // A character that no list can mend is passed over; every round mends or passes one.
        std::size_t from = 0;
        for (std::size_t round = 0; correcting && round < clause.text.size(); ++round) {
            const std::string before = line.text();
            const std::optional<std::size_t> wrong = firstWrong(before, clause, from);
            if (!wrong)
                break;
            const bool corrected = line.correct(clause, *wrong);
            typed.broken += brokenBy(before, line.text(), clause);
            if (!corrected || firstWrong(line.text(), clause, *wrong) == wrong)
                from = *wrong + 2;
        }
        line.send();
    }
    return typed;
}

Tally typeAll(Line& line, std::span<const Clause> clauses) {
    return typeAll(line, clauses, false).right;
}

// Clauses of the text that came out worse, and better, than they did before.
std::pair<int, int> comparedClauses(const Tally& before, const Tally& after) {
    std::pair<int, int> worseBetter;
    for (std::size_t i = 0; i < before.size(); ++i) {
        worseBetter.first += after[i] < before[i];
        worseBetter.second += after[i] > before[i];
    }
    return worseBetter;
}

Tally typedFresh(std::span<const Clause> clauses) {
    const FreshUserBase base;
    Line line(base);
    return typeAll(line, clauses);
}

// The clauses typed after the user has corrected the first ones.
Tally typedAfterCorrecting(std::span<const Clause> corrected, std::span<const Clause> clauses) {
    const FreshUserBase base;
    Line line(base);
    typeAll(line, corrected, true);
    return typeAll(line, clauses);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Clause> clauses = readCorpus(argc, argv);
    const std::optional<std::vector<Clause>> other = readOtherCorpus(argc, argv);
    const std::span<const Clause> halfA = std::span(clauses).first(clauses.size() / 2);
    const std::span<const Clause> halfB = std::span(clauses).subspan(halfA.size());

    // Half A typed again and again after its corrections: what holds, and what accepting it costs.
    {
        constexpr int passes = 3;
        const FreshUserBase base;
        Line line(base);
        const int broken = typeAll(line, halfA, true).broken;
        std::vector<Tally> seen;
        for (int pass = 0; pass < passes; ++pass)
            seen.push_back(typeAll(line, halfA));
        printFigure("correction_seen", percentOf(seen.front(), halfA));
        printFigure("correction_broken", broken);
        printFigure("retype_drift", percentOf(seen.back(), halfA) - percentOf(seen.front(), halfA));
    }

    const Tally freshB = typedFresh(halfB);
    const Tally correctedB = typedAfterCorrecting(halfA, halfB);
    const auto [regressions, improvements] = comparedClauses(freshB, correctedB);
    printFigure("correction_unseen_gain", percentOf(correctedB, halfB) - percentOf(freshB, halfB));
    printFigure("correction_regressions", regressions);
    printFigure("correction_improvements", improvements);
    if (other) {
        const Tally freshOther = typedFresh(*other);
        const Tally correctedOther = typedAfterCorrecting(halfA, *other);
        printFigure("correction_other_gain",
                    percentOf(correctedOther, *other) - percentOf(freshOther, *other));
    }

    const Tally fresh = typedFresh(clauses);
    Tally taught;
    {
        const FreshUserBase base;
        teachFromText(halfA, base);
        Line line(base);
        taught = typeAll(line, clauses);
    }
    printFigure("autolearn_gain", percentOf(taught, clauses) - percentOf(fresh, clauses));
}
