// The order, the keys and the file of the user's phrases.
#include "dictools/wordforge/udd_base.h"

#include "support/io/file.h"
#include "support/text/cangjie.h"
#include "support/text/zhuyin_keys.h"

#include <algorithm>

namespace kavel::dictools {
namespace {

// Fields compare as if filled up with blanks. Chinese comes before ASCII, and goes by its second byte first.
std::strong_ordering compareFields(std::string_view a, std::string_view b) {
    constexpr int firstAsciiRank = 0x10000;
    const auto rank = [](std::string_view field, std::size_t i) -> int {
        const char byte = i < field.size() ? field[i] : ' ';
        return isAscii(byte) ? firstAsciiRank + byte : Big5Char::at(field, i).memoryOrder();
    };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); i += rank(a, i) < firstAsciiRank ? 2 : 1) {
        if (const auto order = rank(a, i) <=> rank(b, i); order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}

void cutPhrase(std::string& phrase) {
    phrase.resize(cutBetweenChars(phrase, UddEntry::maxPhraseSize).size());
}

std::vector<Record> recordsOf(UddFile file) {
    std::vector<Record> records;
    records.reserve(file.entries.size());
    for (auto& [key, phrase] : file.entries) {
        cutPhrase(phrase);
        records.push_back({std::move(key), std::move(phrase)});
    }
    return records;
}

} // namespace

uddBase::Loaded uddBase::load() {
    if (!fileExists(path_) && !replaceWith({}))
        return Loaded::missing;
    const std::optional<Bytes> bytes = readFile(path_);
    if (!bytes)
        return Loaded::unreadable;
    if (UddFile::versionOf(*bytes) == UddVersion::v1)
        return Loaded::oldVersion;
    std::optional<UddFile> file = UddFile::parseAnyVersion(*bytes, UddFile::separatorOf(path_));
    if (!file)
        return Loaded::badFile;
    return assign(recordsOf(std::move(*file))) ? Loaded::whole : Loaded::cutAtLimit;
}

bool uddBase::convertOldFile() const {
    std::optional<UddFile> file = UddFile::parseAnyVersion(readFile(path_).value_or(Bytes()));
    if (!file)
        return false;
    // A key of the old format could hold a blank, which would now end it.
    for (UddEntry& entry : file->entries)
        std::erase(entry.key, ' ');
    return replaceWith(*file);
}

bool uddBase::write() {
    UddFile file;
    file.entries.reserve(recordCount());
    for (const Record& record : records())
        file.entries.push_back({record.key, record.text});
    return replaceWith(file);
}

bool uddBase::replaceWith(const UddFile& file) const {
    return replaceFile(path_, file.serialize(UddFile::separatorOf(path_)), Backup::tilde);
}

RecordStore::Outcome uddBase::import(std::vector<Record> records) {
    std::vector<Record> sound;
    for (Record& record : records) {
        if (!record.key.empty() && !record.text.empty() && check(record) == Fault::none)
            sound.push_back(std::move(record));
    }
    return addAll(std::move(sound));
}

void uddBase::dedupe() {
    dropNeighbours(
        [](const Record& a, const Record& b) { return a.key == b.key && equalIgnoringCase(a.text, b.text); });
}

std::string uddBase::getText(std::size_t position) const {
    const Record& record = records()[position];
    return padded(record.key, UddEntry::maxKeySize) + padded(record.text, UddEntry::maxPhraseSize);
}

bool uddBase::precedes(const Record& a, const Record& b) const {
    const std::strong_ordering byKey = compareFields(a.key, b.key);
    return (byKey != 0 ? byKey : compareFields(a.text, b.text)) < 0;
}

Fault uddBase::check(Record& record) const {
    if (record.text.size() > UddEntry::maxPhraseSize)
        return Fault::longPhrase;
    return hasMissingChar(record.text) ? Fault::notBig5 : checkKey(record.key);
}

Fault uddBase::checkKey(std::string& key) const {
    if (key.find_first_of(" \t") != std::string::npos)
        return Fault::blankInKey;
    if (std::ranges::all_of(key, isAscii))
        key = toLowerAscii(key);
    else if (2 * splitChars(key).size() == key.size())
        key = displayToKeys(key);
    else
        return Fault::chineseKey;
    return key.size() > UddEntry::maxKeySize ? Fault::longKey : Fault::none;
}

std::string uddBase::displayToKeys(std::string_view symbols) const {
    constexpr std::string_view notTyped = " *?`"; // no key, the wildcards, and the prefix of a code
    std::string keys;
    for (const std::string_view symbol : splitChars(symbols)) {
        const std::string key = keyOf(symbol);
        keys += notTyped.find(key) == std::string_view::npos ? std::string_view(key) : symbol;
    }
    return keys;
}

std::string cjUddBase::keyOf(std::string_view symbol) const {
    return toLowerAscii(radicalsToKeys(symbol));
}

std::string phUddBase::keyOf(std::string_view symbol) const {
    return zhuyinToKeys(symbol);
}

std::optional<std::vector<Record>> readUddRecords(ByteView bytes) {
    std::optional<UddFile> file = UddFile::parseAnyVersion(bytes);
    if (!file || UddFile::versionOf(bytes) == UddVersion::laterV2)
        return std::nullopt;
    return recordsOf(std::move(*file));
}

} // namespace kavel::dictools
