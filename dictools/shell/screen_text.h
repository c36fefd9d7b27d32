// Between the Big5 of the records and the text that the user sees and types, which may be simplified.
#pragma once

#include "libs/glyphswap/glyphswap_link.h"
#include "support/io/bytes.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"

#include <map>

namespace kavel::dictools {

class ScreenText {
public:
    explicit ScreenText(CodePage codePage);

    // One unit for each character. One that has no simplified form is shown as it is.
    std::wstring shown(std::string_view big5) const;

    // A character that Big5 lacks becomes `missingChar`. Several traditional characters may share a
    // simplified one, so those that were in the text before the user changed it keep their codes.
    std::string toBig5(std::wstring_view text, std::string_view before = {}) const;

    // The text of a file in UTF-16; nothing for a file without the byte-order mark.
    std::optional<std::string> fromUtf16File(ByteView bytes) const;

private:
    wchar_t shownChar(std::string_view character) const;
    std::string big5Char(wchar_t unit) const;

    CodePage codePage_;
    GlyphswapLink glyphswap_;
    std::map<Big5Char, char16_t> units_;
    std::map<char16_t, Big5Char> characters_;
};

} // namespace kavel::dictools
