// Searching the registry's keyboard layouts.
#include "support/win/keyboard_layout.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/registry.h"

namespace kavel {

std::vector<std::string> findKavelLayouts(const char* imeFile) {
    std::vector<std::string> found;
    const OwnedKey layouts = openKey(HKEY_LOCAL_MACHINE, keyboardLayoutsKeyPath);
    for (const std::string& id : subkeysOf(layouts.get())) {
        const std::string file = readValue(openKey(layouts.get(), id).get(), "IME file").value_or("");
        if (equalIgnoringCase(fileNameOf(file), imeFile))
            found.emplace_back(id);
    }
    return found;
}

} // namespace kavel
