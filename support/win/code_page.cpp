// Code page conversions, and the settings that choose a code page.
#include "support/win/code_page.h"

#include "support/win/registry.h"

namespace kavel {
namespace {

// Both settings say GB2312 with this value, and Big5 with any other.
constexpr int gbSetting = 2;

CodePage codePageOfSetting(const char* name, bool gbByDefault) {
    return getRegInt(name, gbByDefault ? gbSetting : 0) == gbSetting ? CodePage::gb : CodePage::big5;
}

} // namespace

std::wstring widen(std::string_view text, CodePage codePage) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string narrow(std::wstring_view text, CodePage codePage) {
    const int size = static_cast<int>(text.size());
    constexpr int maxBytesPerUnit = 4;
    std::string bytes(text.size() * maxBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(static_cast<UINT>(codePage), 0, text.data(), size, bytes.data(),
                                     size * maxBytesPerUnit, nullptr, nullptr));
    return bytes;
}

bool fitsCodePage(std::wstring_view text, CodePage codePage) {
    return widen(narrow(text, codePage), codePage) == text;
}

int readCountry() {
    return static_cast<int>(GetProfileIntA("intl", "iCountry", countryTaiwan));
}

CodePage displayCodePage() {
    return codePageOfSetting("DCodePg", false);
}

CodePage outputCodePage() {
    return codePageOfSetting("OCodePg", readCountry() == countryChina);
}

} // namespace kavel
