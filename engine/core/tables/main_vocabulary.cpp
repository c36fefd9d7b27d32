// The reader and the writer of KAVEL.TAB: the head, the records of each length, the rule area, and
// an index for each length.
#include "engine/core/tables/main_vocabulary.h"

#include "support/io/bit_field.h"

#include <algorithm>
#include <stdexcept>

namespace kavel::engine {
namespace {

constexpr BitField offsetField{0, 20};
constexpr BitField readingCountField{20, 3};
constexpr BitField tagField{23, 9};
constexpr std::uint32_t offsetLimit = 0xF0000; // from here on an offset means "no readings"

std::size_t indexSize(const WordLayout& layout) {
    return (layout.keyCount() + 1) * sizeof(std::uint16_t);
}

Readings readingsIn(std::uint32_t opening) {
    const Readings readings{offsetField.of(opening),
                            static_cast<std::uint8_t>(readingCountField.of(opening))};
    return readings.offset < offsetLimit && readings.count != 0 ? readings : Readings{};
}

std::uint32_t packed(Readings readings) {
    return offsetField.with(readings.count != 0 ? readings.offset : offsetField.max()) |
           readingCountField.with(readings.count);
}

// The words of one length, in the order of their records.
std::vector<MainWord> sectionOf(std::span<const MainWord> words, int length, const WordLayout& layout) {
    std::vector<MainWord> section;
    for (const MainWord& entry : words) {
        if (entry.word.length != length)
            continue;
        if (!layout.fits(entry.word) || entry.readings.count > readingCountField.max())
            throw std::length_error("no record can hold " + entry.word.text());
        section.push_back(entry);
    }
    if (section.size() > MainVocabulary::maxWordsOfOneLength)
        throw std::length_error("too many words of one length for KAVEL.TAB");
    std::ranges::stable_sort(section, {},
                             [&](const MainWord& entry) { return layout.keyOf(entry.word.codes[0]); });
    return section;
}

void writeIndex(ByteWriter& out, std::span<const MainWord> section, const WordLayout& layout) {
    std::size_t record = 0;
    for (int key = 0; key <= layout.keyCount(); ++key) {
        while (record < section.size() && layout.keyOf(section[record].word.codes[0]) < key)
            ++record;
        out.u16(record);
    }
}

} // namespace

std::uint64_t MainVocabulary::Head::bodySize(const WordLayout& layout) const {
    std::uint64_t total = ruleAreaSize;
    for (int length = 1; length <= maxWordLength; ++length)
        total += counts[length - 1] * layout.recordSize(length) + indexSize(layout);
    return total;
}

std::optional<MainVocabulary::Head> MainVocabulary::loadHead(ByteView bytes) {
    ByteReader in(bytes);
    const Head head{in.u32(), in.u32(), {in.u16(), in.u16(), in.u16(), in.u16()}, in.u32()};
    return in.ok() ? std::optional(head) : std::nullopt;
}

std::optional<MainVocabulary> MainVocabulary::parse(Bytes file, const WordLayout& layout) {
    const std::optional<Head> head = loadHead(file);
    if (!head || head->bodySize(layout) > file.size() - Head::size)
        return std::nullopt;

    MainVocabulary vocabulary;
    vocabulary.file_ = std::move(file);
    std::size_t position = Head::size;
    for (int length = 1; length <= maxWordLength; ++length) {
        vocabulary.sections_[length - 1].start = position;
        position += head->counts[length - 1] * layout.recordSize(length);
    }
    vocabulary.ruleAreaStart_ = position;
    vocabulary.ruleAreaSize_ = head->ruleAreaSize;
    ByteReader indices(ByteView(vocabulary.file_).subspan(position + head->ruleAreaSize));
    for (int length = 1; length <= maxWordLength; ++length) {
        if (!vocabulary.indexSection(length, head->counts[length - 1], indices.bytes(indexSize(layout)),
                                     layout))
            return std::nullopt;
    }
    return vocabulary;
}

bool MainVocabulary::indexSection(int length, std::size_t recordCount, ByteView index,
                                  const WordLayout& layout) {
    auto& [start, firstRecords, secondCodes] = sections_[length - 1];
    ByteReader in(index);
    firstRecords.resize(layout.keyCount() + 1);
    std::ranges::generate(firstRecords, [&] { return in.u16(); });
    if (!std::ranges::is_sorted(firstRecords) || firstRecords.back() > recordCount)
        return false;

    secondCodes.resize(recordCount);
    for (int key = 0; key < layout.keyCount(); ++key) {
        for (std::size_t record = firstRecords[key]; record < firstRecords[key + 1]; ++record) {
            const std::optional<MainWord> entry = wordAt(length, key, record, layout);
            if (!entry)
                return false;
            secondCodes[record] = entry->word.codes[1];
        }
    }
    return true;
}

std::optional<MainWord> MainVocabulary::wordAt(int length, int key, std::size_t record,
                                               const WordLayout& layout) const {
    ByteReader in(ByteView(file_).subspan(sections_[length - 1].start + record * layout.recordSize(length)));
    const std::uint32_t opening = in.u32();
    MainWord entry{{}, {}, readingsIn(opening)};
    if (entry.readings.count != 0 && entry.readings.offset >= ruleAreaSize_)
        return std::nullopt;
    const auto tag = static_cast<WordLayout::Tag>(tagField.of(opening));
    return layout.read(in, tag, key, length, entry) ? std::optional(entry) : std::nullopt;
}

Bytes MainVocabulary::serialize(std::span<const MainWord> words, ByteView ruleArea, const WordLayout& layout,
                                Stamp codeStamp, Stamp ruleStamp) {
    if (ruleArea.size() > offsetLimit)
        throw std::length_error("too many rules for KAVEL.TAB");
    ByteWriter out;
    ByteWriter records;
    ByteWriter indices;
    out.u32(codeStamp);
    out.u32(ruleStamp);
    for (int length = 1; length <= maxWordLength; ++length) {
        const std::vector<MainWord> section = sectionOf(words, length, layout);
        out.u16(section.size());
        for (const MainWord& entry : section) {
            records.u32(packed(entry.readings) | tagField.with(layout.tagOf(entry.word)));
            layout.write(records, entry);
        }
        writeIndex(indices, section, layout);
    }
    out.u32(ruleArea.size());
    out.bytes(records.take());
    out.bytes(ruleArea);
    out.bytes(indices.take());
    return out.take();
}

void MainVocabulary::gather(UnitCode first, std::span<const Alternatives> units, const WordLayout& layout,
                            std::size_t limit, Candidates& out) const {
    const int length = static_cast<int>(units.size());
    if (length < 1 || length > maxWordLength)
        return;
    const auto& [start, firstRecords, secondCodes] = sections_[length - 1];
    const int key = layout.keyOf(first);
    if (key < 0 || key + 1 >= std::ssize(firstRecords))
        return;

    for (std::size_t record = firstRecords[key]; record < firstRecords[key + 1]; ++record) {
        if (length > 1 && std::ranges::count(units[1], secondCodes[record]) == 0)
            continue;
        if (out.size() >= limit)
            return;
        const MainWord entry = *wordAt(length, key, record, layout);
        if (std::optional<vocaIndexInfo> candidate = vocaIndexInfo::match(entry.word, units)) {
            candidate->weights = entry.weights;
            candidate->readings = entry.readings;
            out.push_back(*candidate);
        }
    }
}

} // namespace kavel::engine
