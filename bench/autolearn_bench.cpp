// What learning from a text does to other text. The learning wizard reads the first half of the corpus;
// then the second half is typed, and, when a second corpus is given, that one, each from a user base of
// its own and against the same text typed with nothing learned.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "bench/phonetic_typing.h"
#include "bench/text_learning.h"
#include "bench/user_base.h"
#include "engine/include/kvph.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"

#include <cstdio>
#include <cstdlib>

using namespace kavel;
using namespace kavel::bench;

namespace {

constexpr short longestClause = 1000; // bytes

// Characters right, of all characters.
struct Score {
    double right = 0;
    double all = 0;

    double percent() const { return 100 * right / all; }
};

// Key by key, as a user types, and with nothing chosen.
Score typeAll(const FreshUserBase& base, std::span<const Clause> clauses) {
    kernelConfigRec config;
    KVPH_getDefaultKernelConfig(config);
    config.flags = lineFlags::all;
    copyText(base.name(), config.userBase, sizeof config.userBase);
    char messages[engineMessageSize];
    short handle = 0;
    if (KVPH_openKavelInputLine(config, handle, messages, nullptr) != status::ok) {
        std::fprintf(stderr, "the phonetic engine does not start: %s\n", messages);
        std::exit(1);
    }
    KVPH_customizeKavelBase(config, messages);
    KVPH_adjustKavelBufSize(handle, longestClause);

    Score score;
    for (const Clause& clause : clauses) {
        typeSyllables(handle, clause);
        char text[longestClause + 1];
        char marks[longestClause + 1];
        const std::string typed(text, static_cast<std::size_t>(KVPH_getKavelBufWhole(handle, text, marks)));
        for (std::size_t at = 0; at < clause.text.size(); at += 2) {
            score.right += Big5Char::at(typed, at) == Big5Char::at(clause.text, at);
            ++score.all;
        }
    }
    KVPH_closeKavelInputLine(handle);
    return score;
}

// The change in points on `typed` that learning `taught` brings.
double gainOn(std::span<const Clause> taught, std::span<const Clause> typed) {
    const FreshUserBase fresh;
    const double before = typeAll(fresh, typed).percent();
    const FreshUserBase base;
    teachFromText(taught, base);
    return typeAll(base, typed).percent() - before;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Clause> clauses = readCorpus(argc, argv);
    const std::span<const Clause> halfA = std::span(clauses).first(clauses.size() / 2);
    const std::span<const Clause> halfB = std::span(clauses).subspan(halfA.size());
    printFigure("autolearn_unseen_gain", gainOn(halfA, halfB));

    if (const std::optional<std::vector<Clause>> other = readOtherCorpus(argc, argv))
        printFigure("autolearn_other_gain", gainOn(clauses, *other));
}
