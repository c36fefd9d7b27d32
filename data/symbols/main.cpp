// Makes the symbol table that Kavel is installed with. Its source has a page on each line: the name, a
// blank and the symbols. The control centre fills the kana's pages itself.
#include "data/sources/compiler.h"
#include "data/sources/unicode.h"
#include "support/formats/symbol_table.h"
#include "support/io/file.h"

#include <stdexcept>

using namespace kavel;
using namespace kavel::data;

namespace {

SymbolCategory categoryOf(std::string_view utf8Line) {
    const std::optional<std::string> line = toBig5(decodeUtf8(utf8Line));
    if (!line)
        throw std::runtime_error("not all in Big5: " + std::string(utf8Line));
    const SymbolCategory written = SymbolCategory::parse(*line);
    SymbolCategory category{written.name, {}};
    for (const std::string& run : written.symbols) {
        for (const std::string_view symbol : splitChars(run))
            category.symbols.emplace_back(symbol);
    }
    return category;
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, [](const Job& job) {
        const Bytes source = readFile(job.arguments.at(0)).value();
        SymbolTable table;
        for (const std::string_view line : splitLines(asText(source)))
            table.categories.push_back(categoryOf(line));
        job.write(SymbolTable::fileName, asBytes(table.serialize()));
    });
}
