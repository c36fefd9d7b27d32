// The product's settings: text values under one registry key, for the user and for the machine.
#pragma once

#include "support/win/handles.h"

#include <optional>
#include <string>
#include <vector>

namespace kavel {

inline constexpr char productKeyPath[] = "Software\\Norvane\\IME\\Kavel32";

// Nothing is kept open or cached, because other processes change the same values.
class wndRegistry {
public:
    bool createRegSection() const;

    // Writers create the key when it is missing.
    bool saveSz(const char* name, const std::string& text) const;
    bool saveInt(const char* name, int value) const;

    // Empty when the value is missing.
    std::string getSz(const char* name) const;
    std::string getUrlSz(const char* name) const;
    // The leading digits of the text; `fallback` when the value is missing or empty.
    int getInt(const char* name, int fallback) const;

    // True when the value is gone, or never was.
    bool delSz(const char* name) const;

protected:
    ~wndRegistry() = default;

private:
    virtual HKEY defRoot() const = 0;
};

class userReg final : public wndRegistry {
    HKEY defRoot() const override { return HKEY_CURRENT_USER; }
};

class machineReg final : public wndRegistry {
    HKEY defRoot() const override { return HKEY_LOCAL_MACHINE; }
};

// The user's settings, in short.
inline std::string getRegString(const char* name) {
    return userReg().getSz(name);
}
inline int getRegInt(const char* name, int fallback) {
    return userReg().getInt(name, fallback);
}
inline bool saveRegString(const char* name, const std::string& text) {
    return userReg().saveSz(name, text);
}
inline bool saveRegInt(const char* name, int value) {
    return userReg().saveInt(name, value);
}

// For keys other than the product's. A key that cannot be had is null, and its values fail.
OwnedKey openKey(HKEY root, const std::string& path, REGSAM access = KEY_READ);
OwnedKey createKey(HKEY root, const std::string& path);
std::vector<std::string> subkeysOf(HKEY key);
std::optional<std::string> readValue(HKEY key, const char* name);
bool writeValue(HKEY key, const char* name, const std::string& text);

} // namespace kavel
