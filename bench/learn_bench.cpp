// How fast the learning wizard's run gets through the corpus, as paragraphs that it has not seen before.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "bench/user_base.h"
#include "learn/phonetic_line.h"
#include "learn/text_run.h"
#include "support/win/install_folder.h"

#include <cstdio>

using namespace kavel;
using namespace kavel::bench;
using namespace kavel::learn;

int main(int argc, char** argv) {
    const std::vector<Clause> clauses = readCorpus(argc, argv);
    const std::string text = paragraphsOf(clauses);
    std::size_t characters = 0;
    for (const Clause& clause : clauses)
        characters += clause.syllables.size();

    const FreshUserBase base;
    const std::optional<v2pLexicon> lexicon = loadTBL<v2pLexicon>();
    PhoneticLine line(base.name());
    if (!lexicon || !line.isOpen() || !line.loadUserFiles()) {
        std::fprintf(stderr, "the tables do not load: %s\n", line.messages());
        return 1;
    }
    TextRun run(*lexicon, line, {Reader::lines});
    const double seconds = secondsFor([&] { run.learn(text, [](std::size_t) { return true; }); });
    printFigure("learn_chars_per_s", characters / seconds);
}
