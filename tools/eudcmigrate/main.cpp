// eudcmigrate: makes the characters that the user defined for Windows' input methods typable in ours.
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tools/eudcmigrate/migration.h"
#include "tools/setup/installation.h"

using namespace kavel;
using namespace kavel::eudc;

namespace {

Big5Char toBig5(char16_t unicode) {
    const std::string text = narrow(std::wstring(1, unicode));
    return text.size() == 2 ? Big5Char::at(text) : Big5Char{};
}

void addDictionaryOf(Method method, Migration& migration) {
    for (const DictionaryKind& kind : dictionaryKinds) {
        if (kind.method != method)
            continue;
        const auto path = readValue(openKey(HKEY_CURRENT_USER, kind.registryKey).get(), kind.registryValue);
        if (path && !path->empty())
            return migration.addDictionary(*path, kind);
    }
}

} // namespace

int main() {
    // Where Kavel is not installed, the tables of the current folder are merged.
    Migration migration(getAppPath(), toBig5, stdout);
    addDictionaryOf(Method::zhuyin, migration);
    addDictionaryOf(Method::cangjie, migration);
    return static_cast<int>(migration.outcome());
}
