// How well and how fast the two conversion engines type the corpus, through their exports and without
// learning.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "engine/include/kvcj.h"
#include "engine/include/kvph.h"
#include "support/text/big5.h"

#include <cstdio>
#include <cstdlib>

using namespace kavel;
using namespace kavel::bench;

namespace {

constexpr short longestClause = 1000; // bytes
constexpr Big5Char untypable = "？"_b5;

bool typeSyllable(short line, const Clause& clause, std::size_t i) {
    const short code = KVPH_Icode14to11(static_cast<short>(clause.syllables[i].value));
    return KVPH_insertIcode11(line, &code, 1);
}

// The unit gets every character that has the same Cangjie code.
bool typeShape(short line, const Clause& clause, std::size_t i) {
    short code = noIcode;
    KVCJ_big5ToIcodes(&code, Big5Char::at(clause.text, 2 * i).memoryOrder());
    short characters[maxUnitCodes];
    const short count = KVCJ_IcodeToBig5s(characters, code, 0, maxUnitCodes);
    B5CAND candidate;
    for (int n = 0; n < count; ++n)
        candidate.entries[n].value = characters[n];
    return KVCJ_insertBcode(line, &candidate, count);
}

struct Engine {
    std::string name;
    bool (*type)(short line, const Clause& clause, std::size_t i);
    decltype(KVPH_getDefaultKernelConfig)* getDefaultKernelConfig;
    decltype(KVPH_openKavelInputLine)* openKavelInputLine;
    decltype(KVPH_customizeKavelBase)* customizeKavelBase;
    decltype(KVPH_adjustKavelBufSize)* adjustKavelBufSize;
    decltype(KVPH_clearBuffer)* clearBuffer;
    decltype(KVPH_insertBig5)* insertBig5;
    decltype(KVPH_updateKavelBuffer)* updateKavelBuffer;
    decltype(KVPH_getKavelBufWhole)* getKavelBufWhole;
};

#define CALLS_OF(prefix)                                                                                     \
    prefix##getDefaultKernelConfig, prefix##openKavelInputLine, prefix##customizeKavelBase,                  \
        prefix##adjustKavelBufSize, prefix##clearBuffer, prefix##insertBig5, prefix##updateKavelBuffer,      \
        prefix##getKavelBufWhole

short openLine(const Engine& engine) {
    kernelConfigRec config;
    engine.getDefaultKernelConfig(config);
    config.flags = lineFlags::mainWords | lineFlags::userWords;
    short line = 0;
    char messages[engineMessageSize];
    if (engine.openKavelInputLine(config, line, messages, nullptr) != status::ok) {
        std::fprintf(stderr, "the %s engine does not start: %s\n", engine.name.c_str(), messages);
        std::exit(1);
    }
    engine.customizeKavelBase(config, messages);
    engine.adjustKavelBufSize(line, longestClause);
    return line;
}

void typeCorpus(const Engine& engine, short line, const std::vector<Clause>& clauses) {
    std::vector<double> keySeconds;
    int right = 0;
    for (const Clause& clause : clauses) {
        engine.clearBuffer(line);
        for (std::size_t i = 0; i < clause.syllables.size(); ++i) {
            keySeconds.push_back(secondsFor([&] {
                if (!engine.type(line, clause, i))
                    engine.insertBig5(line, untypable.memoryOrder());
                engine.updateKavelBuffer(line);
            }));
        }
        char text[longestClause + 1];
        char marks[longestClause + 1];
        const std::string_view typed(text, engine.getKavelBufWhole(line, text, marks));
        for (std::size_t at = 0; at < clause.text.size(); at += 2)
            right += Big5Char::at(typed, at) == Big5Char::at(clause.text, at);
    }
    printFigure((engine.name + "_accuracy").c_str(), 100.0 * right / keySeconds.size());
    printFigure((engine.name + "_key_p99_us").c_str(), 1e6 * p99(keySeconds));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Clause> clauses = readCorpus(argc, argv);
    const Engine phonetic{"phonetic", typeSyllable, CALLS_OF(KVPH_)};
    const Engine shape{"shape", typeShape, CALLS_OF(KVCJ_)};

    short line = 0;
    const double loadSeconds = secondsFor([&] { line = openLine(phonetic); });
    typeCorpus(phonetic, line, clauses);
    printFigure("phonetic_load_ms", 1e3 * loadSeconds);
    typeCorpus(shape, openLine(shape), clauses);
}
