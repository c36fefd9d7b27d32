// How well and how fast the speech analyser reads the corpus.
#include "bench/corpus.h"
#include "bench/measure.h"
#include "speech/analysis/analysis.h"
#include "speech/analysis/character_set.h"
#include "support/win/install_folder.h"

#include <cstdio>

using namespace kavel;
using namespace kavel::speech;

namespace {

// The tones of 一 and 不 change even while those of third tones do not.
bool isRight(const phoneticRecord& record, Pcode14 expected) {
    return (isAmong(record.character, "一不") ? record.code.withTone(expected.tone()) : record.code) ==
           expected;
}

double accuracy(const s2pAnalysis& analysis, const std::vector<bench::Clause>& corpus) {
    double right = 0, all = 0;
    for (const bench::Clause& clause : corpus) {
        for (const phoneticRecord& record : analysis.readChunk(clause.text))
            right += isRight(record, clause.syllables.at(record.offset / 2));
        all += static_cast<double>(clause.syllables.size());
    }
    return 100 * right / all;
}

double charactersPerSecond(const s2pAnalysis& analysis, const std::vector<bench::Clause>& corpus) {
    constexpr double enough = 500000;
    double characters = 0;
    const double seconds = bench::secondsFor([&] {
        while (characters < enough) {
            for (const bench::Clause& clause : corpus)
                characters += static_cast<double>(analysis.readChunk(clause.text).size());
        }
    });
    return characters / seconds;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<bench::Clause> corpus = bench::readCorpus(argc, argv);
    const auto loaded = dataBase4s2p::load(getAppPath());
    const auto* tables = std::get_if<dataBase4s2p>(&loaded);
    if (!tables) {
        std::fputs("the speech tables do not load\n", stderr);
        return 1;
    }
    bench::printFigure("reading_accuracy", accuracy({*tables, {}, ToneChange::off}, corpus));
    bench::printFigure("speech_chars_per_s", charactersPerSecond({*tables, {}, ToneChange::on}, corpus));
}
