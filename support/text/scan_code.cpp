// The rows of a US keyboard.
#include "support/text/scan_code.h"

#include <string_view>

namespace kavel {

std::uint8_t scanCodeOf(char character) {
    static constexpr struct {
        std::uint8_t firstCode;
        std::string_view keys;
    } rows[] = {
        {0x01, "\0331234567890-=\b\tqwertyuiop[]\r"},
        {0x02, "!@#$%^&*()_+\b\tQWERTYUIOP{}"},
        {0x1E, "asdfghjkl;'`"},
        {0x1E, "ASDFGHJKL:\"~"},
        {0x2B, "\\zxcvbnm,./"},
        {0x2B, "|ZXCVBNM<>?"},
        {0x39, " "},
    };
    for (const auto& row : rows) {
        if (const std::size_t place = row.keys.find(character); place != std::string_view::npos)
            return static_cast<std::uint8_t>(row.firstCode + place);
    }
    return 0;
}

} // namespace kavel
