// The code helpers over plain values.
#include "support/text/kvlibw.h"

#include "support/text/big5.h"
#include "support/text/gb2312.h"
#include "support/text/scan_code.h"
#include "support/text/zhuyin.h"

#include <algorithm>
#include <cstring>

namespace kavel {

int _b5Diff(std::uint16_t code, std::uint16_t base) {
    return Big5Char::fromMemoryOrder(code).ordinal() - Big5Char::fromMemoryOrder(base).ordinal();
}

std::uint16_t _b5Seek(std::uint16_t base, int n) {
    return Big5Char::fromOrdinal(Big5Char::fromMemoryOrder(base).ordinal() + n).memoryOrder();
}

int _isBig5(std::uint16_t code) {
    return Big5Char::fromMemoryOrder(code).isValid();
}

int _gbDiff(std::uint16_t code, std::uint16_t base) {
    return GbChar::fromMemoryOrder(code).ordinal() - GbChar::fromMemoryOrder(base).ordinal();
}

int _int16cmp(const std::uint16_t* a, const std::uint16_t* b, int count) {
    const auto [inA, inB] = std::mismatch(a, a + count, b);
    return inA == a + count ? 0 : *inA - *inB;
}

std::uint16_t _str2pcode14(const char* text, const char** end) {
    std::string_view rest = text;
    const Pcode14 code = takeSyllable(rest);
    if (end)
        *end = rest.data();
    return code.value;
}

char* _pcode2str14(std::uint16_t pcode, char* out) {
    const std::string text = zhuyinText({pcode});
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

int _str2pcodeArr14(const char* text, std::uint16_t* codes) {
    const std::vector<Pcode14> syllables = parseSyllables(text);
    std::ranges::transform(syllables, codes, &Pcode14::value);
    return static_cast<int>(syllables.size());
}

int _asc2scan(int character) {
    return scanCodeOf(static_cast<char>(character));
}

} // namespace kavel
