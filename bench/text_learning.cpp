// Learning from a text as the wizard does, for the benchmarks that measure what it brings.
#include "bench/text_learning.h"

#include "learn/phonetic_line.h"
#include "learn/text_run.h"
#include "support/win/install_folder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kavel::bench {

void teachFromText(std::span<const Clause> clauses, const FreshUserBase& base) {
    const std::optional<learn::v2pLexicon> lexicon = loadTBL<learn::v2pLexicon>();
    learn::PhoneticLine line(base.name());
    if (!lexicon || !line.isOpen() || !line.loadUserFiles()) {
        std::fprintf(stderr, "the tables do not load: %s\n", line.messages());
        std::exit(1);
    }
    learn::TextRun run(*lexicon, line, {learn::Reader::lines});
    run.learn(paragraphsOf(clauses), [](std::size_t) { return true; });
}

} // namespace kavel::bench
