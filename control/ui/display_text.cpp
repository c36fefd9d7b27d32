// Converting texts for the screen.
#include "control/ui/display_text.h"

#include "control/ui/host.h"
#include "support/protocol/text_record.h"
#include "support/win/messages.h"

namespace kavel {

std::wstring big5ToWideByTable(std::string_view big5) {
    const b5UniTbl* table = uiHost().unicodeTable();
    std::wstring text;
    for (const std::string_view bytes : splitChars(big5)) {
        const Big5Char character = Big5Char::at(bytes);
        const bool isExtension = bytes.size() > 1 && !character.isSymbol() && !character.isIdeograph();
        if (const char16_t kana = kanaToUtf16(character))
            text += static_cast<wchar_t>(kana);
        else if (const auto unit = isExtension && table ? table->lookup(character) : std::nullopt)
            text += static_cast<wchar_t>(*unit);
        else
            text += widen(bytes);
    }
    return text;
}

std::wstring displayText(std::string_view big5, CodePage codePage) {
    return getAppTxt(big5ToWideByTable(big5), codePage);
}

} // namespace kavel
