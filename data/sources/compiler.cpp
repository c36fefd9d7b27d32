// Arguments, output files and the log of the table compiler.
#include "data/sources/compiler.h"

#include "data/sources/unicode.h"
#include "support/io/file.h"

#include <cstdio>
#include <filesystem>

namespace kavel::data {

void Job::write(const std::string& name, ByteView contents) const {
    const std::filesystem::path path = std::filesystem::path(root) / name;
    std::filesystem::create_directories(path.parent_path());
    if (!replaceFile(path, contents))
        throw std::runtime_error("cannot write " + path.string());
}

void report(std::string_view line) {
    std::puts(encodeUtf8(fromBig5(line)).c_str());
}

int runCompiler(int argc, char** argv, const std::function<void(const Job&)>& compile) {
    try {
        if (argc < 2)
            throw std::runtime_error("the output folder is missing");
        compile({argv[1], {argv + 2, argv + argc}});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

} // namespace kavel::data
