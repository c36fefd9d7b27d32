// UTF-8, and the code pages as the C library knows them.
#include "data/sources/unicode.h"

#include <iconv.h>

#include <stdexcept>

namespace kavel::data {
namespace {

// Both directions of a double-byte code page; a code has its lead byte high.
struct CodePageTable {
    static constexpr std::size_t size = 0x10000;
    std::vector<char16_t> unicode = std::vector<char16_t>(size);
    std::vector<std::uint16_t> codes = std::vector<std::uint16_t>(size);

    explicit CodePageTable(const char* name) {
        const iconv_t converter = iconv_open("UTF-16LE", name);
        if (converter == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv lacks ") + name);
        for (std::size_t code = 0x8140; code < size; ++code) {
            char pair[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
            char16_t unit = 0;
            char* in = pair;
            char* out = reinterpret_cast<char*>(&unit);
            std::size_t inLeft = sizeof pair, outLeft = sizeof unit;
            if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0)
                continue;
            unicode[code] = unit;
            // Big5 has 十 and 卅 among its symbols too; the ideograph is the one to use.
            if (codes[unit] == 0 || unit == u'十' || unit == u'卅')
                codes[unit] = static_cast<std::uint16_t>(code);
        }
        iconv_close(converter);
    }

    std::uint16_t codeOf(char32_t character) const { return character < size ? codes[character] : 0; }
};

const CodePageTable& big5Table() {
    static const CodePageTable table("CP950");
    return table;
}

const CodePageTable& gbTable() {
    static const CodePageTable table("CP936");
    return table;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !decoded.empty())
            decoded.back() = decoded.back() << 6 | (byte & 0x3F);
        else
            decoded += byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07);
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(leadMarks[following] | character >> 6 * following);
        while (following-- > 0)
            encoded += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return encoded;
}

char32_t unicodeOf(Big5Char character) {
    return big5Table().unicode[character.number()];
}

Big5Char big5Of(char32_t character) {
    return Big5Char::fromNumber(big5Table().codeOf(character));
}

char32_t unicodeOf(GbChar character) {
    return gbTable().unicode[character.lead << 8 | character.trail];
}

GbChar gbOf(char32_t character) {
    const std::uint16_t code = gbTable().codeOf(character);
    return {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
}

std::optional<std::string> toBig5(std::u32string_view text) {
    std::string big5;
    for (const char32_t character : text) {
        if (character < 0x80)
            big5 += static_cast<char>(character);
        else if (const Big5Char code = big5Of(character))
            big5 += code.text();
        else
            return std::nullopt;
    }
    return big5;
}

std::u32string fromBig5(std::string_view text) {
    std::u32string unicode;
    for (const std::string_view character : splitChars(text))
        unicode += character.size() == 1 ? static_cast<unsigned char>(character[0])
                                         : unicodeOf(Big5Char::at(character));
    return unicode;
}

} // namespace kavel::data
