// The reader and the writer of KAVEL.TAB: the head, the records of each length, the rule area, and
// an index for each length.
#include "engine/core/tables/main_vocabulary.h"

#include "support/io/bit_field.h"

#include <algorithm>
#include <numeric>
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

} // namespace

std::uint64_t MainVocabulary::Head::bodySize(const WordLayout& layout) const {
    std::uint64_t total = ruleAreaSize;
    for (int length = 1; length <= maxWordLength; ++length)
        total += counts[length - 1] * layout.recordSize(length) + indexSize(layout);
    return total;
}

MainVocabulary::MainVocabulary(const WordLayout& layout, std::span<const MainWord> words, Bytes ruleArea)
    : ruleArea_(std::move(ruleArea)) {
    if (ruleArea_.size() > offsetLimit)
        throw std::length_error("too many rules for KAVEL.TAB");
    for (const MainWord& entry : words) {
        if (!layout.fits(entry.word) || entry.readings.count > readingCountField.max())
            throw std::length_error("no record can hold " + entry.word.text());
        sections_.at(entry.word.length - 1).words.push_back(entry);
    }
    const auto keyOf = [&](const MainWord& entry) { return layout.keyOf(entry.word.codes[0]); };
    for (Section& section : sections_) {
        if (section.words.size() > maxWordsOfOneLength)
            throw std::length_error("too many words of one length for KAVEL.TAB");
        std::ranges::stable_sort(section.words, {}, keyOf);
        section.starts.resize(layout.keyCount() + 1);
        for (const MainWord& entry : section.words)
            ++section.starts[keyOf(entry) + 1];
        std::partial_sum(section.starts.begin(), section.starts.end(), section.starts.begin());
    }
}

std::optional<MainVocabulary::Head> MainVocabulary::loadHead(ByteView bytes) {
    ByteReader in(bytes);
    const Head head{in.u32(), in.u32(), {in.u16(), in.u16(), in.u16(), in.u16()}, in.u32()};
    return in.ok() ? std::optional(head) : std::nullopt;
}

std::optional<MainVocabulary> MainVocabulary::parse(ByteView bytes, const WordLayout& layout) {
    const std::optional<Head> head = loadHead(bytes);
    if (!head || head->bodySize(layout) > bytes.size() - Head::size)
        return std::nullopt;

    ByteReader in(bytes.subspan(Head::size));
    std::array<ByteView, maxWordLength> records;
    for (int length = 1; length <= maxWordLength; ++length)
        records[length - 1] = in.bytes(head->counts[length - 1] * layout.recordSize(length));
    MainVocabulary vocabulary;
    const ByteView ruleArea = in.bytes(head->ruleAreaSize);
    vocabulary.ruleArea_.assign(ruleArea.begin(), ruleArea.end());
    for (int length = 1; length <= maxWordLength; ++length) {
        if (!vocabulary.readSection(length, records[length - 1], in.bytes(indexSize(layout)), layout))
            return std::nullopt;
    }
    return vocabulary;
}

bool MainVocabulary::readSection(int length, ByteView records, ByteView index, const WordLayout& layout) {
    auto& [words, starts] = sections_[length - 1];
    ByteReader indexReader(index);
    starts.resize(layout.keyCount() + 1);
    std::ranges::generate(starts, [&] { return indexReader.u16(); });
    ByteReader in(records);
    if (!std::ranges::is_sorted(starts) || !in.canRead(starts.back(), layout.recordSize(length)))
        return false;

    in.bytes(starts.front() * layout.recordSize(length));
    words.resize(starts.back());
    for (int key = 0; key < layout.keyCount(); ++key) {
        for (int i = starts[key]; i < starts[key + 1]; ++i) {
            const std::uint32_t opening = in.u32();
            const Readings readings = words[i].readings = readingsIn(opening);
            if (readings.count != 0 && readings.offset >= ruleArea_.size())
                return false;
            if (!layout.read(in, static_cast<WordLayout::Tag>(tagField.of(opening)), key, length, words[i]))
                return false;
        }
    }
    return true;
}

Bytes MainVocabulary::serialize(const WordLayout& layout, Stamp codeStamp, Stamp ruleStamp) const {
    ByteWriter out;
    out.u32(codeStamp);
    out.u32(ruleStamp);
    for (const Section& section : sections_)
        out.u16(section.words.size());
    out.u32(ruleArea_.size());
    for (const Section& section : sections_) {
        for (const MainWord& entry : section.words) {
            out.u32(packed(entry.readings) | tagField.with(layout.tagOf(entry.word)));
            layout.write(out, entry);
        }
    }
    out.bytes(ruleArea_);
    for (const Section& section : sections_) {
        for (const std::uint16_t start : section.starts)
            out.u16(start);
    }
    return out.take();
}

std::span<const MainWord> MainVocabulary::wordsUnder(int key, int length) const {
    if (length < 1 || length > maxWordLength)
        return {};
    const auto& [words, starts] = sections_[length - 1];
    if (key < 0 || key + 1 >= std::ssize(starts))
        return {};
    return {words.data() + starts[key], words.data() + starts[key + 1]};
}

} // namespace kavel::engine
