// Walking an install tree, and getting the control centre out of the way.
#include "tools/setup/installation.h"

#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/win/handles.h"

namespace kavel {

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    const OwnedSearch search(nullIfInvalid(FindFirstFileA(joinPath(folder, "*").c_str(), &found)));
    for (bool more = search != nullptr; more; more = FindNextFileA(search.get(), &found)) {
        const std::string name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            files.push_back(name);
        } else if (name != "." && name != "..") {
            for (const std::string& below : listFiles(joinPath(folder, name)))
                files.push_back(joinPath(name, below));
        }
    }
    return files;
}

bool stopCentre() {
    constexpr DWORD patienceMs = 15'000;
    const HWND centre = findCentre();
    DWORD processId = 0;
    if (!centre || !GetWindowThreadProcessId(centre, &processId))
        return true;
    const OwnedHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    sendCommand(centre, {Command::quit}, {}, patienceMs);
    return process ? WaitForSingleObject(process.get(), patienceMs) == WAIT_OBJECT_0 : !IsWindow(centre);
}

} // namespace kavel
