// The registry keys by which COM finds an engine's class.
#include "engine/host/com_server.h"

#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"

#include <objbase.h>
#include <shlwapi.h>

#include <algorithm>

namespace kavel {
namespace {

std::string CLSIDtochar(const CLSID& classId) {
    wchar_t text[sizeof "{00000000-0000-0000-0000-000000000000}"] = {};
    StringFromGUID2(classId, text, std::size(text));
    return narrow(text);
}

std::string classKeyOf(const CFactoryData& entry) {
    return "CLSID\\" + CLSIDtochar(entry.classId);
}

bool setKeyAndValue(const std::string& key, const std::string& value) {
    return writeValue(createKey(HKEY_CLASSES_ROOT, key).get(), nullptr, value);
}

bool recursiveDeleteKey(const std::string& key) {
    const LSTATUS result = SHDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace

bool RegisterServer(HMODULE module, const CFactoryData& entry) {
    const std::string classId = CLSIDtochar(entry.classId);
    const std::string classKey = classKeyOf(entry);
    const std::string progId = entry.progId;
    const std::string independentId = entry.versionIndependentProgId;
    const std::pair<std::string, std::string> keys[] = {
        {classKey, entry.friendlyName},       {classKey + "\\InprocServer32", modulePath(module)},
        {classKey + "\\ProgID", progId},      {classKey + "\\VersionIndependentProgID", independentId},
        {independentId, entry.friendlyName},  {independentId + "\\CLSID", classId},
        {independentId + "\\CurVer", progId}, {progId, entry.friendlyName},
        {progId + "\\CLSID", classId},
    };
    return std::ranges::all_of(keys, [](const auto& key) { return setKeyAndValue(key.first, key.second); });
}

bool UnregisterServer(const CFactoryData& entry) {
    const std::string keys[] = {classKeyOf(entry), entry.versionIndependentProgId, entry.progId};
    return std::ranges::count_if(keys, recursiveDeleteKey) == std::ssize(keys);
}

} // namespace kavel
