// Finding the installation, and getting the control centre and loaded libraries out of the way.
#include "tools/setup/installation.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/win/install_folder.h"

#include <imm.h>

namespace kavel {

std::string installFolderOrDefault() {
    const std::string registered = getAppPath();
    return registered.empty() ? "C:\\Kavel32\\" : registered;
}

void keepImeOut() {
    constexpr DWORD everyThread = static_cast<DWORD>(-1);
    ImmDisableIME(everyThread);
}

bool moveAside(const std::string& path, std::string_view folder) {
    const std::string aside =
        joinPath(folder, fileNameOf(path)) + "." + std::to_string(GetTickCount()) + ".old";
    if (!moveFile(path, aside))
        return false;
    MoveFileExA(aside.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return true;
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
