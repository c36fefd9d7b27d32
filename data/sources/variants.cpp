// The GB and Big5 pairs, from the code pages and the lists of character forms.
#include "data/sources/variants.h"

#include "data/sources/source_files.h"
#include "data/sources/unicode.h"

namespace kavel::data {
namespace {

// Marks that the two code pages spell with different characters: Big5's, then GB2312's.
constexpr std::pair<char32_t, char32_t> sameMarks[] = {
    {U'‧', U'·'},   {U'–', U'—'},   {U'∥', U'‖'},   {U'╱', U'／'},  {U'╲', U'＼'},
    {U'﹐', U'，'}, {U'﹑', U'、'}, {U'﹒', U'．'}, {U'﹔', U'；'}, {U'﹕', U'：'},
    {U'﹖', U'？'}, {U'﹗', U'！'}, {U'≦', U'≤'},   {U'≧', U'≥'}};

std::u32string formsOf(const FormList& list, char32_t character) {
    const auto found = list.find(character);
    return found == list.end() ? std::u32string() : found->second;
}

bool isPrivate(char32_t character) {
    return character >= 0xE000 && character <= 0xF8FF;
}

} // namespace

std::vector<GbChar> big5ToGbTable() {
    FormList simplified = readSimplifiedForms();
    for (const auto& [big5, gb] : sameMarks)
        simplified[big5] = {gb};
    std::vector<GbChar> table(Big5Char::ordinalCount);
    for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal) {
        const char32_t character = unicodeOf(Big5Char::fromOrdinal(ordinal));
        if (character == 0 || isPrivate(character))
            continue;
        table[ordinal] = gbOf(character);
        for (const char32_t form : formsOf(simplified, character)) {
            if (gbOf(form).isValid()) {
                table[ordinal] = gbOf(form);
                break;
            }
        }
    }
    return table;
}

std::vector<Big5Char> gbToBig5Table() {
    FormList traditional = readTraditionalForms();
    for (const auto& [big5, gb] : sameMarks) {
        if (!big5Of(gb) || gb == U'·')
            traditional[gb] += big5;
    }
    const FormList taiwanForms = readTaiwanForms();
    const auto unihan = readUnihan();
    std::vector<Big5Char> table(GbChar::ordinalCount);
    for (int ordinal = 0; ordinal < GbChar::ordinalCount; ++ordinal) {
        const char32_t character = unicodeOf(GbChar::fromOrdinal(ordinal));
        if (character == 0 || isPrivate(character))
            continue;
        std::u32string candidates;
        for (const char32_t form : formsOf(traditional, character) + character)
            candidates += formsOf(taiwanForms, form) + form;
        if (const auto entry = unihan.find(character); entry != unihan.end())
            candidates += entry->second.variants;
        for (std::size_t i = 0; i < candidates.size() && !table[ordinal]; ++i)
            table[ordinal] = big5Of(candidates[i]);
    }
    return table;
}

} // namespace kavel::data
