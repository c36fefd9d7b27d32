// Finding the installation, and getting the control centre and loaded libraries out of the way.
#include "tools/setup/installation.h"

#include "support/formats/stamp.h"
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"

#include <imm.h>

#include <algorithm>

namespace kavel {

std::string installedPath(const std::string& installFolder, std::string_view listedPath) {
    const std::optional<std::vector<std::string>> names = namesWithin(listedPath);
    if (!names)
        return {};
    const bool isSystemFile = names->size() == 2 && equalIgnoringCase(names->front(), systemFilesFolder);
    std::string path = isSystemFile ? systemFolder() : installFolder;
    for (std::size_t i = isSystemFile ? 1 : 0; i < names->size(); ++i)
        path = joinPath(path, (*names)[i]);
    return path;
}

std::vector<std::string> readInstalledList(const std::string& installFolder) {
    const std::optional<Bytes> file = readFile(installFolder + installedListName);
    std::vector<std::string> paths;
    for (const std::string_view line : splitLines(file ? asText(*file) : ""))
        paths.emplace_back(line);
    return paths;
}

bool recordInstalled(const std::string& installFolder, const std::vector<std::string>& paths) {
    // Of an earlier version, files may be there that this one no longer has.
    std::vector<std::string> listed = readInstalledList(installFolder);
    std::string text;
    for (const std::string& path : paths) {
        if (std::ranges::none_of(listed,
                                 [&](const std::string& old) { return equalIgnoringCase(old, path); }))
            listed.push_back(path);
    }
    for (const std::string& path : listed)
        text += path + "\r\n";
    return replaceFile(installFolder + installedListName, asBytes(text));
}

std::string stampTextOf(const std::string& path) {
    const std::optional<Bytes> contents = readFile(path);
    return contents ? std::to_string(stampOf(*contents)) : "";
}

bool isDamagedPhrasesName(std::string_view fileName) {
    constexpr std::string_view stem = "KVBOX", ending = ".BAD";
    if (fileName.size() < stem.size() + ending.size() ||
        !equalIgnoringCase(fileName.substr(0, stem.size()), stem) ||
        !equalIgnoringCase(fileName.substr(fileName.size() - ending.size()), ending))
        return false;
    const std::string_view number =
        fileName.substr(stem.size(), fileName.size() - stem.size() - ending.size());
    return number.empty() ||
           (number.size() > 1 && number.front() == '-' &&
            std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

bool isEditedFile(const std::string& installFolder, const ShippedUserFile& file) {
    const std::string path = installFolder + file.name;
    if (!fileExists(path))
        return false;
    const std::string shipped = machineReg().getSz(file.stampValue);
    return shipped.empty() || shipped != stampTextOf(path);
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
