// Writes glyphswap's two tables as lists of numbers.
#include "data/sources/compiler.h"
#include "data/sources/variants.h"

using namespace kavel;
using namespace kavel::data;

namespace {

template <typename Char>
std::string listOf(std::vector<Char> table) {
    constexpr int twoBlanks = 0x2020;
    table.front() = {}; // the wide blank of either code becomes two plain ones
    std::string list;
    for (const Char character : table)
        list += std::to_string(character.lead ? character.lead << 8 | character.trail : twoBlanks) + ",\n";
    return list;
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, [](const Job& job) {
        job.write("gb_to_big5.inc", asBytes(listOf(gbToBig5Table())));
        job.write("big5_to_gb.inc", asBytes(listOf(big5ToGbTable())));
    });
}
