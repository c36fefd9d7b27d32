// The folders are named by the process and a count, so that two benchmarks never share one.
#include "bench/user_base.h"

#include "support/io/path.h"
#include "support/win/install_folder.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kavel::bench {

FreshUserBase::FreshUserBase() {
    static int made = 0;
    for (;;) {
        const std::string folder = tempFolder() + "kavel-bench-" + std::to_string(GetCurrentProcessId()) +
                                   "-" + std::to_string(++made);
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) {
            folder_ = asFolder(folder);
            return;
        }
        if (error) {
            std::fprintf(stderr, "no folder for a user's base: %s\n", error.message().c_str());
            std::exit(1);
        }
    }
}

FreshUserBase::~FreshUserBase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace kavel::bench
