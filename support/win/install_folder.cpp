// Finding the install folder and Windows' own folders.
#include "support/win/install_folder.h"

#include "support/io/path.h"
#include "support/win/registry.h"

namespace kavel {
namespace {

// Runs one of the calls that fill a path buffer and answer its length.
template <typename Query>
std::string queryPath(Query query) {
    char buffer[MAX_PATH];
    const DWORD length = query(buffer, MAX_PATH);
    return length < MAX_PATH ? std::string(buffer, length) : std::string();
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('\\') || (path.size() > 1 && path[1] == ':');
}

} // namespace

std::string getAppPath() {
    std::string folder = machineReg().getSz(installFolderValue);
    if (folder.empty()) {
        folder = queryPath([](char* out, DWORD size) {
            return GetProfileStringA("KAVEL", installFolderValue, "", out, size);
        });
    }
    return asFolder(folder);
}

std::string installFolderOrDefault() {
    const std::string registered = getAppPath();
    return registered.empty() ? "C:\\Kavel32\\" : registered;
}

std::string getAppFullPath(std::string_view name) {
    return getAppPath().append(name);
}

std::string getUddName() {
    const std::string name = getRegString("UddName");
    if (name.empty())
        return getAppFullPath("KVBOX.UDD");
    return isAbsolute(name) ? name : getAppFullPath(name);
}

std::string notesFolder() {
    return windowsFolder() + "Application Data\\Halbrook\\Parloon.1\\";
}

std::string windowsFolder() {
    return asFolder(queryPath(GetWindowsDirectoryA));
}

std::string systemFolder() {
    return asFolder(queryPath(GetSystemDirectoryA));
}

std::string tempFolder() {
    return queryPath([](char* out, DWORD size) { return GetTempPathA(size, out); });
}

std::string modulePath(HMODULE module) {
    return queryPath([&](char* out, DWORD size) { return GetModuleFileNameA(module, out, size); });
}

OwnedLibrary loadUtilsLibrary(const char* fileName) {
    const HMODULE library = LoadLibraryA(getAppFullPath("Utils\\").append(fileName).c_str());
    return OwnedLibrary(library ? library : LoadLibraryA(fileName));
}

} // namespace kavel
