// Installing Kavel from an unpacked tree.
#pragma once

#include <string>

namespace kavel {

struct InstallError {
    std::wstring text;
};

// Throws InstallError at the first step that fails; running it again finishes the job.
void install(const std::string& sourceFolder, const std::string& targetFolder);

} // namespace kavel
