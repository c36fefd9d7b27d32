// How long the phrase editor takes to load, sort and save a full phrase file.
#include "bench/measure.h"
#include "dictools/wordforge/udd_base.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"

#include <cstdio>
#include <random>

using namespace kavel;
using namespace kavel::dictools;

namespace {

// One short of the limit, and in no order.
UddFile randomPhrases() {
    constexpr int commonIdeographs = 5401;
    std::minstd_rand random;
    UddFile file;
    file.entries.resize(RecordStore::maxRecords - 1);
    for (auto& [key, phrase] : file.entries) {
        for (auto letters = 2 + random() % 4; letters > 0; --letters)
            key += static_cast<char>('a' + random() % 26);
        for (auto characters = 2 + random() % 19; characters > 0; --characters)
            phrase += Big5Char::fromOrdinal("一"_b5.ordinal() + random() % commonIdeographs).text();
    }
    return file;
}

} // namespace

int main() {
    phUddBase phrases(tempFolder() + "BENCH.UDD");
    bool done = replaceFile(phrases.fileName(), randomPhrases().serialize());
    const double seconds = bench::secondsFor([&] {
        done = done && phrases.load() == uddBase::Loaded::whole &&
               phrases.add({"last", "最後"}).outcome == RecordStore::Outcome::done && phrases.save();
    });
    if (!done) {
        std::fputs("the phrase file cannot be written or read\n", stderr);
        return 1;
    }
    bench::printFigure("udd_50000_ms", seconds * 1000);
}
