// Searching the registry's keyboard layouts.
#include "support/win/keyboard_layout.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"

namespace kavel {

std::vector<std::string> findKavelLayouts() {
    std::vector<std::string> found;
    const OwnedKey layouts = openKey(HKEY_LOCAL_MACHINE, keyboardLayoutsKeyPath);
    char id[MAX_PATH];
    for (DWORD i = 0; layouts && RegEnumKeyA(layouts.get(), i, id, sizeof id) == ERROR_SUCCESS; ++i) {
        const std::string file = readValue(openKey(layouts.get(), id).get(), "IME file").value_or("");
        if (equalIgnoringCase(fileNameOf(file), imeFileName))
            found.emplace_back(id);
    }
    return found;
}

} // namespace kavel
