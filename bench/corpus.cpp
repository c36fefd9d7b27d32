// A corpus is UTF-8, a clause a line: the text, a tab, and its syllables between blanks.
#include "bench/corpus.h"

#include "support/io/file.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"

#include <cstdio>
#include <cstdlib>

namespace kavel::bench {

namespace {

std::vector<Clause> readClauses(const char* path) {
    const Bytes file = readFile(path).value_or(Bytes());
    const std::string big5 = narrow(widen(asText(file), CodePage::utf8));
    std::vector<Clause> clauses;
    for (const std::string_view line : splitLines(big5)) {
        const std::string_view text = line.substr(0, line.find('\t'));
        Clause clause{std::string(text), parseSyllables(trimBlanks(line.substr(text.size())))};
        if (!text.empty() && text.find('?') == text.npos && text.size() == 2 * clause.syllables.size())
            clauses.push_back(std::move(clause));
    }
    if (clauses.empty()) {
        std::fprintf(stderr, "the corpus %s is missing or has no clause\n", path);
        std::exit(1);
    }
    return clauses;
}

} // namespace

std::vector<Clause> readCorpus(int argc, char** argv) {
    return readClauses(argc > 1 ? argv[1] : "");
}

std::optional<std::vector<Clause>> readOtherCorpus(int argc, char** argv) {
    if (argc < 3)
        return std::nullopt;
    return readClauses(argv[2]);
}

std::string paragraphsOf(std::span<const Clause> clauses) {
    constexpr int clausesInParagraph = 10;
    std::string text;
    for (int count = 0; const Clause& clause : clauses)
        text += clause.text + (++count % clausesInParagraph ? "，" : "。\r\n");
    return text;
}

} // namespace kavel::bench
