// Readers of the word list, the reading dictionary, Unihan and the lists of character forms.
#include "data/sources/source_files.h"

#include "data/sources/unicode.h"
#include "support/io/file.h"
#include "support/text/pinyin.h"
#include "support/text/syllables.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace kavel::data {
namespace {

using Fields = std::vector<std::string_view>;

Fields split(std::string_view text, char separator) {
    Fields fields;
    for (std::size_t start = 0; start <= text.size(); start += fields.back().size() + 1)
        fields.push_back(text.substr(start, text.find(separator, start) - start));
    return fields;
}

// Every source is a table with tabs between its columns; its other lines are comments and headers.
void forEachRow(const std::string& path, const std::function<void(const Fields&)>& take) {
    const std::optional<Bytes> file = readFile(path);
    if (!file)
        throw std::runtime_error("cannot read " + path + "; scripts/setup installs it");
    for (const std::string_view line : splitLines(asText(*file))) {
        if (const Fields fields = split(line, '\t'); fields.size() >= 2 && !line.starts_with('#'))
            take(fields);
    }
}

double numberIn(std::string_view text) {
    return std::stod(std::string(text));
}

char32_t codePointIn(std::string_view text) { // "U+4E00"
    return static_cast<char32_t>(std::stoul(std::string(text.substr(2)), nullptr, 16));
}

// Toneless pinyin with v for ü.
Pcode14 syllableOf(std::string_view spelling, Tone tone) {
    // The dictionary writes the suffix 兒 as "r", and 甕 as "wong" too.
    const Pcode14 code = parsePinyin(spelling == "r" ? "er" : spelling == "wong" ? "weng" : spelling);
    return isKnownSyllable(code) ? code.withTone(tone) : Pcode14{};
}

Pcode14 fromNumberedPinyin(std::string_view text) { // "xing2"
    if (text.empty() || text.back() < '1' || text.back() > '5')
        return {};
    return syllableOf(text.substr(0, text.size() - 1), static_cast<Tone>(text.back() - '1'));
}

Pcode14 fromMarkedPinyin(std::string_view text) { // "xíng"
    constexpr std::u32string_view marked = U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ";
    constexpr std::size_t tones = 4;
    std::string spelling;
    Tone tone = Tone::neutral;
    for (const char32_t letter : decodeUtf8(text)) {
        if (const std::size_t place = marked.find(letter); place != marked.npos) {
            spelling += "aeiouv"[place / tones];
            tone = static_cast<Tone>(place % tones);
        } else {
            spelling += letter == U'ü' ? 'v' : letter < 0x80 ? static_cast<char>(letter) : '?';
        }
    }
    return syllableOf(spelling, tone);
}

FormList readFormList(const std::string& name) {
    FormList list;
    forEachRow(KAVEL_UNPACKED_DIR "/" + name, [&](const Fields& row) {
        std::u32string forms = decodeUtf8(row[1]);
        std::erase(forms, U' ');
        list[decodeUtf8(row[0]).at(0)] = forms;
    });
    return list;
}

} // namespace

std::vector<CountedWord> readWordCounts() {
    std::vector<CountedWord> words;
    forEachRow(KAVEL_SHARE_DIR "/rime-data/essay.txt", [&](const Fields& row) {
        words.push_back({decodeUtf8(row[0]), numberIn(row[1])});
    });
    return words;
}

ReadingDictionary readReadings() {
    ReadingDictionary dictionary;
    forEachRow(KAVEL_SHARE_DIR "/rime-data/terra_pinyin.dict.yaml", [&](const Fields& row) {
        const std::u32string text = decodeUtf8(row[0]);
        ListedReading reading;
        for (const std::string_view syllable : split(row[1], ' '))
            reading.codes.push_back(fromNumberedPinyin(syllable));
        if (row.size() > 2 && row[2].ends_with('%'))
            reading.share = numberIn(row[2]) / 100;
        if (reading.codes.size() == text.size() && std::ranges::all_of(reading.codes, &Pcode14::isSyllable))
            dictionary[text].push_back(std::move(reading));
    });
    return dictionary;
}

std::map<char32_t, UnihanEntry> readUnihan() {
    std::map<char32_t, UnihanEntry> unihan;
    forEachRow(KAVEL_UNPACKED_DIR "/Unihan.txt", [&](const Fields& row) {
        UnihanEntry& entry = unihan[codePointIn(row[0])];
        const Fields values = split(row.at(2), ' '); // of two values, the second is Taiwan's
        if (row[1] == "kCangjie") {
            entry.cangjie = values.front();
        } else if (row[1] == "kTotalStrokes") {
            entry.strokes = static_cast<int>(numberIn(values.back()));
        } else if (row[1] == "kMandarin") {
            entry.mandarin = fromMarkedPinyin(values.back());
            if (values.size() > 1)
                entry.mainlandMandarin = fromMarkedPinyin(values.front());
        } else if (row[1] == "kHanyuPinlu") {
            for (const std::string_view value : values) { // "dōu(5680)"
                const std::size_t open = value.find('(');
                if (const Pcode14 code = fromMarkedPinyin(value.substr(0, open)); code && open != value.npos)
                    entry.readingCounts.emplace_back(code, numberIn(value.substr(open + 1)));
            }
        } else if (row[1] != "kSpoofingVariant") {
            for (const std::string_view value : values)
                entry.variants += codePointIn(value);
        }
    });
    return unihan;
}

FormList readTaiwanForms() {
    return readFormList("TWVariants.txt");
}

FormList readSimplifiedForms() {
    return readFormList("TSCharacters.txt");
}

FormList readTraditionalForms() {
    return readFormList("STCharacters.txt");
}

} // namespace kavel::data
