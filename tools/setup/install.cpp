// The steps of an installation: files, registry values, and the keyboard layout.
#include "tools/setup/install.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/keyboard_layout.h"
#include "support/win/messages.h"
#include "support/win/registry.h"
#include "support/win/shell.h"
#include "support/win/version.h"
#include "tools/setup/installation.h"

#include <imm.h>
#include <sddl.h>

#include <algorithm>

namespace kavel {
namespace {

// Files that we ship and the user then edits, directly or through a tool.
constexpr std::string_view editableFiles[] = {"KVSYMBOL.TBL", "KVIDM.IDM",  "Keydef",       "KAVEL.INI",
                                              "PH.TBL",       "PY.TBL",     "CJ.TBL",       "PH_B5E.TBL",
                                              "PY_B5E.TBL",   "CJ_B5E.TBL", "B5EFAKEB5.TBL"};

[[noreturn]] void fail(std::wstring_view what, const std::string& subject, DWORD error = GetLastError()) {
    const std::wstring path = widen(subject, CodePage::system);
    throw InstallError{fillMessage(L"%s %s\n%s", {what, path, systemReason(error, path)})};
}

bool isEditable(std::string_view path) {
    return std::ranges::any_of(editableFiles,
                               [&](auto name) { return equalIgnoringCase(name, fileNameOf(path)); });
}

void makeFolder(const std::string& folder) {
    if (!createFolder(folder))
        fail(L"無法建立資料夾", folder);
}

// The reminders lie below the Windows folder, where a user may not write unless we say so.
void makeNotesFolder() {
    constexpr char usersMayModify[] = "D:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1301bf;;;BU)";
    makeFolder(notesFolder());
    PSECURITY_DESCRIPTOR rights = nullptr;
    const bool granted = ConvertStringSecurityDescriptorToSecurityDescriptorA(usersMayModify, SDDL_REVISION_1,
                                                                              &rights, nullptr) &&
                         SetFileSecurityA(notesFolder().c_str(), DACL_SECURITY_INFORMATION, rights);
    const DWORD error = GetLastError();
    LocalFree(rights);
    if (!granted)
        fail(L"無法設定權限", notesFolder(), error);
}

void copyFile(const std::string& from, const std::string& to) {
    const std::optional<Bytes> contents = readFile(from);
    if (!contents)
        fail(L"無法讀取", from);
    if (readFile(to) == contents)
        return;
    if (!replaceFile(to, *contents) &&
        !(fileExists(to) && moveAside(to, folderOf(to)) && replaceFile(to, *contents)))
        fail(L"無法寫入", to);
}

// So that the uninstaller can tell the user's own file from ours: when it is ours, now that we have put
// it in place or found it as we ship it. The installed tree is what the user made of it.
void recordShipped(const std::string& source, const std::string& target, const std::string& name) {
    if (equalIgnoringCase(source, target))
        return;
    for (const ShippedUserFile& file : shippedUserFiles) {
        if (!equalIgnoringCase(name, file.name) || readFile(source + name) != readFile(target + name))
            continue;
        const OwnedKey key = createKey(HKEY_LOCAL_MACHINE, productKeyPath);
        if (!writeValue(key.get(), file.stampValue, stampTextOf(target + name)))
            fail(L"無法寫入登錄", productKeyPath, ERROR_ACCESS_DENIED);
    }
}

void copyTree(const std::string& source, const std::string& target) {
    const std::vector<std::string> names = listFiles(source);
    for (const std::string& name : names) {
        if (folderOf(name) == asFolder(systemFilesFolder)) {
            copyFile(source + name, installedPath(target, name));
        } else {
            if (!isEditable(name) || !fileExists(target + name)) {
                makeFolder(std::string(folderOf(target + name)));
                copyFile(source + name, target + name);
            }
            recordShipped(source, target, name);
        }
    }
    // The installed tree holds the user's files and perhaps others' too, and is on the record already.
    if (!equalIgnoringCase(source, target) && !recordInstalled(target, names))
        fail(L"無法寫入", target + installedListName);
}

void writeValues(const char* keyPath, std::initializer_list<std::pair<const char*, std::string>> values) {
    const OwnedKey key = createKey(HKEY_LOCAL_MACHINE, keyPath);
    for (const auto& [name, text] : values) {
        if (!writeValue(key.get(), name, text))
            fail(L"無法寫入登錄", keyPath, ERROR_ACCESS_DENIED);
    }
}

void registerProduct(const std::string& target) {
    writeValues(productKeyPath, {{installFolderValue, target},
                                 {centrePathValue, target + centreFileName},
                                 {"Version", productVersion}});
    writeValues(uninstallKeyPath, {{"DisplayName", narrow(uninstallDisplayName, CodePage::system)},
                                   {"DisplayVersion", productVersion},
                                   {"DisplayIcon", target + centreFileName},
                                   {"Publisher", "Norvane"},
                                   {"InstallLocation", target},
                                   {"UninstallString", '"' + target + "Utils\\Uninstkv.exe\""}});
}

// Without this the layout would be gone from the language bar at the next logon.
void preloadLayout(const std::string& layout) {
    const OwnedKey preload = createKey(HKEY_CURRENT_USER, preloadKeyPath);
    int place = 1;
    for (; const auto entry = readValue(preload.get(), std::to_string(place).c_str()); ++place) {
        if (equalIgnoringCase(*entry, layout))
            return;
    }
    if (!writeValue(preload.get(), std::to_string(place).c_str(), layout))
        fail(L"無法寫入登錄", preloadKeyPath, ERROR_ACCESS_DENIED);
}

void registerLayout() {
    const std::string module = systemFolder() + imeFileName;
    // Every call of ImmInstallIME adds another layout.
    if (!findKavelLayouts().empty())
        return;
    if (!ImmInstallIMEW(widen(module, CodePage::system).c_str(), productCaption))
        fail(L"無法登錄輸入法", module);
    for (const std::string& layout : findKavelLayouts())
        preloadLayout(layout);
}

// Whatever lies beside us is copied, so that must be Kavel's tree. The installed one has given its
// IME module away to the system folder.
void checkFolders(const std::string& source, const std::string& target) {
    const std::string centre = source + centreFileName;
    const std::string modules =
        equalIgnoringCase(source, target) ? systemFolder() : source + systemFilesFolder;
    for (const std::string& path : {centre, joinPath(modules, imeFileName)}) {
        if (!fileExists(path))
            fail(L"找不到", path, ERROR_FILE_NOT_FOUND);
    }
    // The uninstaller would refuse it.
    if (target.ends_with(":\\"))
        fail(L"無法安裝到磁碟的根目錄", target, ERROR_DIRECTORY);
}

} // namespace

void install(const std::string& sourceFolder, const std::string& targetFolder) {
    const std::string source = asFolder(sourceFolder);
    const std::string target = asFolder(targetFolder);
    checkFolders(source, target);
    if (!stopCentre())
        throw InstallError{L"輸入法仍在執行，請關閉使用它的程式後再試一次。"};
    makeFolder(target);
    makeNotesFolder();
    copyTree(source, target);
    registerProduct(target);
    registerLayout();
}

} // namespace kavel
