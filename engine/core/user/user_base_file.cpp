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

// A block holds the codes, and then each word that has them.
bool readWordEntry(ByteReader& index, ByteView heap, const UserDialect& dialect, UserWords& words) {
    ByteReader block = readerAt(heap, index.u32());
    const int count = index.u8();
    const unsigned shape = index.u8();
    SpelledWord word{static_cast<std::uint8_t>(lengthField.of(shape))};
    const auto type = static_cast<WordType>(typeField.of(shape));
    if (word.length < 1 || word.length > maxWordLength || type > WordType::suppressed)
        return false;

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
        words.add(word, type);
    }
    return count != 0;
}

// A record holds the key and the phrase, each with its NUL.
bool readPhraseEntry(ByteReader& index, ByteView heap, std::vector<Shorthand>& phrases) {
    ByteReader block = readerAt(heap, index.u32());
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
    while (sound && wordIndex.remaining() != 0)
        sound = readWordEntry(wordIndex, heap, dialect, file.words);
    while (sound && phraseIndex.remaining() != 0)
        sound = readPhraseEntry(phraseIndex, heap, file.phrases);
    return sound ? std::optional(std::move(file)) : std::nullopt;
}

Bytes UserBaseFile::serialize(const KeyOfWord& keyOfWord, const TypedKey& typedKey) const {
    ByteWriter wordIndex;
    ByteWriter heap;
    std::vector<PhraseEntry> phraseIndex;
    heap.zeros(firstUnit * unitSize);

    for (const UserWords::Entry& entry : words.entries()) {
        const std::size_t offset = heap.size() / unitSize;
        wordIndex.u32(offset);
        wordIndex.u8(entry.words.size());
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
