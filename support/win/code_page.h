// Between narrow text and UTF-16. Text is converted by the number of its code page, whatever the
// system's locale is; only file names are in the system's own.
#pragma once

#include <string>
#include <string_view>

namespace kavel {

enum class CodePage : unsigned { system = 0, gb = 936, big5 = 950, utf8 = 65001 };

std::wstring widen(std::string_view text, CodePage codePage = CodePage::big5);
// A character that the code page lacks becomes a question mark.
std::string narrow(std::wstring_view text, CodePage codePage = CodePage::big5);

// Whether narrow() would lose nothing.
bool fitsCodePage(std::wstring_view text, CodePage codePage = CodePage::big5);

inline constexpr int countryUsa = 1;
inline constexpr int countryChina = 86;
inline constexpr int countryTaiwan = 886;

// The country of the user's regional settings; Taiwan when they name none.
int readCountry();

// The code page that the setting DCodePg asks for: that of the texts on the screen.
CodePage displayCodePage();
// The code page that the setting OCodePg asks for: that of the text that the user types.
CodePage outputCodePage();

} // namespace kavel
