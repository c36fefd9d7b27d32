// Reading and writing text values in the registry.
#include "support/win/registry.h"

#include <cstdlib>
#include <cstring>

namespace kavel {

OwnedKey openKey(HKEY root, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    return OwnedKey(RegOpenKeyExA(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

OwnedKey createKey(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    return OwnedKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::vector<std::string> subkeysOf(HKEY key) {
    std::vector<std::string> names;
    char name[2 * MAX_PATH];
    while (key && RegEnumKeyA(key, static_cast<DWORD>(names.size()), name, sizeof name) == ERROR_SUCCESS)
        names.emplace_back(name);
    return names;
}

std::optional<std::string> readValue(HKEY key, const char* name) {
    if (!key)
        return std::nullopt;
    std::string text;
    DWORD size = MAX_PATH;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        text.assign(size, '\0');
        status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(strnlen(text.c_str(), size)); // a value may be stored without its NUL
    return text;
}

bool writeValue(HKEY key, const char* name, const std::string& text) {
    return key && RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

bool wndRegistry::createRegSection() const {
    return createKey(defRoot(), productKeyPath) != nullptr;
}

bool wndRegistry::saveSz(const char* name, const std::string& text) const {
    const auto write = [&] {
        return writeValue(openKey(defRoot(), productKeyPath, KEY_SET_VALUE).get(), name, text);
    };
    return write() || (createRegSection() && write());
}

bool wndRegistry::saveInt(const char* name, int value) const {
    return saveSz(name, std::to_string(value));
}

std::string wndRegistry::getSz(const char* name) const {
    return readValue(openKey(defRoot(), productKeyPath).get(), name).value_or("");
}

std::string wndRegistry::getUrlSz(const char* name) const {
    return getSz((std::string(name) + "\\URL").c_str());
}

int wndRegistry::getInt(const char* name, int fallback) const {
    const std::string text = getSz(name);
    return text.empty() ? fallback : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool wndRegistry::delSz(const char* name) const {
    const OwnedKey key = openKey(defRoot(), productKeyPath, KEY_SET_VALUE);
    if (key)
        RegDeleteValueA(key.get(), name);
    return !readValue(openKey(defRoot(), productKeyPath).get(), name);
}

} // namespace kavel
