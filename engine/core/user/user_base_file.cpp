// The reader and the writer of the .UDB file.
#include "engine/core/user/user_base_file.h"

#include "support/formats/dic_line.h"
#include "support/io/bit_field.h"

#include <algorithm>
#include <tuple>

namespace kavel::engine {
namespace {

constexpr std::size_t wordEntrySize = 6;
constexpr std::size_t phraseEntrySize = 7;
constexpr std::size_t unitSize = 2;
constexpr std::size_t firstUnit = 4; // so that no block lies at 0

constexpr BitField lengthField{0, 3};
constexpr BitField typeField{3, 5};
constexpr BitField kindField{0, 2};
constexpr BitField wordNumberField{2, 6};

// An entry of the word index: its block holds the codes, and then each word that has them.
struct WordEntry {
    std::uint32_t offset;
    unsigned size;
    SpelledWord word; // its codes and characters are read from the block
    WordType type;
};

struct PhraseEntry {
    std::string searchKey;
    KeyKind kind;
    std::size_t offset;
    std::size_t size;
    std::size_t wordNumber = 0;
};

// A reader at a unit of the heap; it fails when the unit lies outside.
ByteReader readerAt(ByteView heap, std::uint32_t unit) {
    ByteReader in(heap);
    in.bytes(in.canRead(unit, unitSize) ? unit * unitSize : SIZE_MAX);
    return in;
}

std::optional<WordEntry> readWordEntry(ByteReader& index) {
    const std::uint32_t offset = index.u32();
    const unsigned size = index.u8();
    const unsigned shape = index.u8();
    const auto length = static_cast<std::uint8_t>(lengthField.of(shape));
    const auto type = static_cast<WordType>(typeField.of(shape));
    if (length < 1 || length > maxWordLength || type > WordType::suppressed)
        return std::nullopt;
    return WordEntry{offset, size, {length}, type};
}

// Earlier versions wrote the number of words where the units of the block belong. Their files are
// told by where the blocks lie, for each begins where the one before ends: `end` for the last.
bool sizesCountWords(std::span<const WordEntry> entries, std::uint32_t end) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t next = i + 1 < entries.size() ? entries[i + 1].offset : end;
        const WordEntry& entry = entries[i];
        if (next != entry.offset + entry.word.length * (1 + entry.size))
            return false;
    }
    return !entries.empty();
}

// Each word of the entry, unless the block or the size is not sound.
bool readWords(const WordEntry& entry, int count, ByteView heap, const UserDialect& dialect,
               std::vector<WordChange>& words) {
    ByteReader block = readerAt(heap, entry.offset);
    SpelledWord word = entry.word;
    for (int i = 0; i < word.length; ++i)
        word.codes[i] = block.u16();
    for (int number = 0; number < count; ++number) {
        for (int i = 0; i < word.length; ++i) {
            word.chars[i] = Big5Char::fromMemoryOrder(block.u16());
            if (!dialect.spellsWords)
                word.codes[i] = word.chars[i].memoryOrder();
            if (word.codes[i] == 0 || !isWordCharacter(word.chars[i]))
                return false;
        }
        words.push_back({word, entry.type});
    }
    return count > 0;
}

// A record holds the key and the phrase, each with its NUL. Its block begins at `offset`.
bool readPhraseEntry(ByteReader& index, ByteView heap, std::vector<Shorthand>& phrases,
                     std::uint32_t& offset) {
    offset = index.u32();
    ByteReader block = readerAt(heap, offset);
    const std::size_t size = index.u16() * unitSize;
    const auto kind = static_cast<KeyKind>(kindField.of(index.u8()));
    if (kind == KeyKind::userWord)
        return true;
    const std::string_view record = block.text(size);
    const std::size_t keyEnd = record.find('\0');
    const std::size_t phraseEnd = record.find('\0', keyEnd + 1);
    if (keyEnd == std::string_view::npos || phraseEnd == std::string_view::npos)
        return false;
    phrases.push_back({std::string(record.substr(0, keyEnd)),
                       std::string(record.substr(keyEnd + 1, phraseEnd - keyEnd - 1)), kind});
    return true;
}

} // namespace

std::optional<UserBaseFile> UserBaseFile::parse(ByteView bytes, const UserDialect& dialect) {
    ByteReader in(bytes);
    const std::uint32_t wordCount = in.u32();
    const std::uint32_t phraseCount = in.u32();
    const std::uint32_t unitCount = in.u32();
    const auto area = [&](std::uint32_t count, std::size_t size) {
        return in.bytes(in.canRead(count, size) ? count * size : SIZE_MAX);
    };
    ByteReader wordIndex(area(wordCount, wordEntrySize));
    ByteReader phraseIndex(area(phraseCount, phraseEntrySize));
    const ByteView heap = area(unitCount, unitSize);

    UserBaseFile file;
    bool sound = in.ok();
    std::vector<WordEntry> wordEntries;
    while (sound && wordIndex.remaining() != 0) {
        const std::optional<WordEntry> entry = readWordEntry(wordIndex);
        sound = entry.has_value();
        if (sound)
            wordEntries.push_back(*entry);
    }
    // The words' blocks end where the first record of a phrase begins.
    std::uint32_t wordsEnd = unitCount;
    while (sound && phraseIndex.remaining() != 0) {
        std::uint32_t offset = 0;
        const std::size_t phrases = file.phrases.size();
        sound = readPhraseEntry(phraseIndex, heap, file.phrases, offset);
        if (file.phrases.size() > phrases)
            wordsEnd = std::min(wordsEnd, offset);
    }

    const bool countsWords = !dialect.indexCountsUnits || sizesCountWords(wordEntries, wordsEnd);
    std::vector<WordChange> words;
    for (const WordEntry& entry : wordEntries) {
        const int length = entry.word.length;
        const bool whole = countsWords || entry.size % length == 0;
        const int count = static_cast<int>(countsWords ? entry.size : entry.size / length - 1);
        sound = sound && whole && readWords(entry, count, heap, dialect, words);
    }
    file.words.apply(words);
    return sound ? std::optional(std::move(file)) : std::nullopt;
}

Bytes UserBaseFile::serialize(const UserDialect& dialect, const KeyOfWord& keyOfWord,
                              const TypedKey& typedKey) const {
    ByteWriter wordIndex;
    ByteWriter heap;
    std::vector<PhraseEntry> phraseIndex;
    heap.zeros(firstUnit * unitSize);

    for (const UserWords::Entry& entry : words.entries()) {
        const std::size_t offset = heap.size() / unitSize;
        wordIndex.u32(offset);
        const std::size_t count = entry.words.size();
        wordIndex.u8(dialect.indexCountsUnits ? entry.length * (1 + count) : count);
        wordIndex.u8(lengthField.with(entry.length) | typeField.with(entry.type));
        for (int i = 0; i < entry.length; ++i)
            heap.u16(entry.codes[i]);
        for (std::size_t number = 0; number < entry.words.size(); ++number) {
            const SpelledWord word = entry.word(number);
            heap.text(word.text());
            if (entry.hasShorthand())
                phraseIndex.push_back(
                    {toLowerAscii(keyOfWord(word)), KeyKind::userWord, offset, word.length, number});
        }
    }
    for (const Shorthand& shorthand : phrases) {
        const std::string record = shorthand.key + '\0' + shorthand.phrase + '\0';
        const std::size_t units = (record.size() + 1) / unitSize;
        phraseIndex.push_back(
            {toLowerAscii(typedKey(shorthand)), shorthand.kind, heap.size() / unitSize, units});
        heap.field(record, units * unitSize);
    }
    std::ranges::stable_sort(phraseIndex, {},
                             [](const PhraseEntry& entry) { return std::tie(entry.searchKey, entry.kind); });

    ByteWriter out;
    out.u32(words.entries().size());
    out.u32(phraseIndex.size());
    out.u32(heap.size() / unitSize);
    out.bytes(wordIndex.take());
    for (const PhraseEntry& entry : phraseIndex) {
        out.u32(entry.offset);
        out.u16(entry.size);
        out.u8(kindField.with(entry.kind) | wordNumberField.with(entry.wordNumber));
    }
    out.bytes(heap.take());
    return out.take();
}

} // namespace kavel::engine
