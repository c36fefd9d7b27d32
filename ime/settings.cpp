// The output code and the two hidden switches.
#include "ime/settings.h"

#include "support/win/code_page.h"
#include "support/win/registry.h"

namespace kavel::ime {
namespace {

constexpr char outputCodeSetting[] = "OCodePg";
constexpr int big5Output = 1;
constexpr int gbOutput = 2;
constexpr int unicodeOutput = 3;

void toggleSetting(const char* name, bool onByDefault) {
    saveRegInt(name, getRegInt(name, onByDefault) == 0);
}

} // namespace

int readOutputCode() {
    return getRegInt(outputCodeSetting, readCountry() == countryChina ? gbOutput : big5Output);
}

void settleOutputCode() {
    saveRegInt(outputCodeSetting, getRegInt("OCodePgAuto", 1) == 1 ? unicodeOutput : readOutputCode());
}

void toggleOwEnter() {
    toggleSetting("OWEnter", false);
}

void toggle2kMode() {
    toggleSetting("2kMode", readCountry() == countryUsa);
}

} // namespace kavel::ime
