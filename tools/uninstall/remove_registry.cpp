// The keyboard layouts, settings and uninstall entries of an installation.
#include "tools/uninstall/remove_registry.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/registry.h"
#include "tools/setup/installation.h"

#include <shlwapi.h>

namespace kavel {
namespace {

void unregKavel(const std::string& layout) {
    const OwnedKey preload = openKey(HKEY_CURRENT_USER, preloadKeyPath, KEY_READ | KEY_WRITE);
    int read = 0;
    int kept = 0;
    while (const auto entry = readValue(preload.get(), std::to_string(read + 1).c_str())) {
        ++read;
        if (!equalIgnoringCase(*entry, layout) && ++kept != read)
            writeValue(preload.get(), std::to_string(kept).c_str(), *entry);
    }
    for (; read > kept; --read)
        RegDeleteValueA(preload.get(), std::to_string(read).c_str());
}

void removeUninstallReg(const wchar_t* displayName) {
    const std::string_view ourKey = uninstallKeyPath;
    const OwnedKey programs =
        openKey(HKEY_LOCAL_MACHINE, std::string(folderOf(ourKey)), KEY_READ | KEY_WRITE);
    for (const std::string& name : subkeysOf(programs.get())) {
        const std::string shown = readValue(openKey(programs.get(), name).get(), "DisplayName").value_or("");
        if (name == fileNameOf(ourKey) || lstrcmpiW(widen(shown, CodePage::system).c_str(), displayName) == 0)
            SHDeleteKeyA(programs.get(), name.c_str());
    }
}

} // namespace

void removeKavelReg(const char* imeFile) {
    for (const std::string& layout : findKavelLayouts(imeFile)) {
        UnloadKeyboardLayout(
            static_cast<HKL>(LongToHandle(static_cast<LONG>(std::strtoul(layout.c_str(), nullptr, 16)))));
        unregKavel(layout);
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, joinPath(keyboardLayoutsKeyPath, layout).c_str());
    }
}

void removeProductReg() {
    WriteProfileStringA("KAVEL", installFolderValue, nullptr);
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        SHDeleteKeyA(root, productKeyPath);
        SHDeleteEmptyKeyA(root, "Software\\Norvane\\IME");
        SHDeleteEmptyKeyA(root, "Software\\Norvane");
    }
    for (const wchar_t* name : {L"翠嵐輸入法 6.5", L"翠嵐輸入法 7.0", uninstallDisplayName})
        removeUninstallReg(name);
}

std::string getPrevPath() {
    const OwnedKey key = openKey(HKEY_LOCAL_MACHINE, "Software\\Halbrook\\IME\\Kavel32");
    if (const std::string folder = readValue(key.get(), installFolderValue).value_or(""); !folder.empty())
        return asFolder(folder);
    char folder[MAX_PATH];
    GetProfileStringA("KAVEL", installFolderValue, "C:\\KAVEL\\", folder, sizeof folder);
    return asFolder(folder);
}

} // namespace kavel
