// Zhuyin text to syllable codes and back.
#include "support/text/zhuyin.h"

namespace kavel {
namespace {

constexpr std::string_view firstToneMark = "\xA3\xBC"; // code pages disagree on which macron this is
constexpr char symbolPrefix = '#';

// The number of the symbol that starts the text, which is then taken off; 0 for none of these.
int takeOneOf(std::string_view symbols, std::string_view& text) {
    for (std::size_t i = 0; i < symbols.size(); i += 2) {
        if (text.starts_with(symbols.substr(i, 2))) {
            text.remove_prefix(2);
            return static_cast<int>(i / 2 + 1);
        }
    }
    return 0;
}

std::string_view symbolOf(std::string_view symbols, std::size_t number) {
    return number >= 1 && number * 2 <= symbols.size() ? symbols.substr((number - 1) * 2, 2) : "";
}

} // namespace

Pcode14 takeSyllable(std::string_view& text) {
    if (text.size() >= 2 && text[0] == symbolPrefix) {
        const Pcode14 code = Pcode14::fromSymbol(text[1]);
        text.remove_prefix(2);
        return code;
    }
    const std::size_t sizeBefore = text.size();
    const int initial = takeOneOf(zhuyinInitials, text);
    const int medial = takeOneOf(zhuyinMedials, text);
    const int final = takeOneOf(zhuyinFinals, text);
    const int tone = takeOneOf(firstToneMark, text) ? 0 : takeOneOf(zhuyinToneMarks, text);
    if (text.size() == sizeBefore)
        return {};
    return Pcode14::fromParts(initial, medial, final, static_cast<Tone>(tone));
}

std::vector<Pcode14> parseSyllables(std::string_view text) {
    std::vector<Pcode14> codes;
    for (;;) {
        while (text.starts_with(' '))
            text.remove_prefix(1);
        const Pcode14 code = takeSyllable(text);
        if (!code)
            return codes;
        codes.push_back(code);
    }
}

std::string zhuyinText(Pcode14 code) {
    if (code.isSymbol())
        return {symbolPrefix, code.symbol()};
    std::string text(symbolOf(zhuyinInitials, code.initial()));
    text += symbolOf(zhuyinMedials, code.medial());
    text += symbolOf(zhuyinFinals, code.final());
    text += symbolOf(zhuyinToneMarks, static_cast<std::size_t>(code.tone()));
    return text;
}

} // namespace kavel
