// The frame of each program of the table compiler.
#pragma once

#include "support/io/bytes.h"

#include <functional>
#include <string>
#include <vector>

namespace kavel::data {

struct Job {
    std::string root;
    std::vector<std::string> arguments;

    // `name` is relative to the root, with forward slashes; folders are created.
    void write(const std::string& name, ByteView contents) const;
};

// A line for the build log, given in Big5: what was made, and what did not fit.
void report(std::string_view line);

// The body of main(). An exception ends the build with its text.
int runCompiler(int argc, char** argv, const std::function<void(const Job&)>& compile);

} // namespace kavel::data
