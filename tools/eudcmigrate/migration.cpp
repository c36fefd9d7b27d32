// Reads and replaces the tables, and tells of its progress.
#include "tools/eudcmigrate/migration.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/text/zhuyin_keys.h"

namespace kavel::eudc {

void Migration::addDictionary(const std::string& path, const DictionaryKind& kind) {
    std::fprintf(progress_, "%s\n", kind.registryKey);
    const std::optional<Bytes> file = readFile(path);
    const auto characters = file ? parseDictionary(*file, kind) : std::nullopt;
    if (!characters) {
        std::fprintf(progress_, "Error in opening %s\n", path.c_str());
        return;
    }
    std::fprintf(progress_, "Number of record is %zu\n", characters->size());
    const Records records = recordsOf(*characters, kind.method);
    if (kind.method == Method::zhuyin) {
        mergeInto(zhuyinTableLayout, records, path);
        mergeInto(pinyinTableLayout, toPinyinRecords(records), path);
    } else {
        mergeInto(cangjieTableLayout, records, path);
    }
}

Records Migration::recordsOf(const std::vector<UserCharacter>& characters, Method method) const {
    Records records;
    for (const auto& [unicode, keys] : characters) {
        const Big5Char character = toBig5_(unicode);
        if (!character || keys.empty())
            continue;
        records.push_back({keys, character});
        if (method == Method::zhuyin)
            std::fprintf(progress_, "%s %-4s %s\n", character.text().c_str(), keys.c_str(),
                         stdkey2PhStrz(keys).c_str());
    }
    return records;
}

void Migration::mergeInto(const KeyTableLayout& layout, const Records& records, const std::string& source) {
    const std::string path = joinPath(folder_, layout.fileName);
    const std::optional<Bytes> file = readFile(path);
    std::optional<KeyTable> table = file ? KeyTable::parse(*file, layout) : std::nullopt;
    if (!table)
        return fail(Outcome::cannotRead, path);
    std::fprintf(progress_, "Convert %s and %s keyLen %zu\n", path.c_str(), source.c_str(), layout.keySize);
    std::fprintf(progress_, "bytes %zu extBytes %zu uTotal %zu\n", file->size(),
                 records.size() * layout.recordSize, table->records.size());

    const Records added = mergeRecords(*table, records);
    for (std::size_t i = added.size(); i < records.size(); ++i)
        std::fputs("found dup\n", progress_);
    // The sound-alikes go first: once the table has a character, no later run would add its pair.
    if (added.empty() || (layout.sortedByZhuyin && !extendSoundAlikes(*table, added)))
        return;

    std::fprintf(progress_, "Converting %s to %s recsize  %zu, please wait...\n", source.c_str(),
                 layout.fileName, layout.recordSize);
    if (write(path, table->serialize()))
        std::fprintf(progress_, "Create %zu Record, Done !!!\n\n", table->records.size());
}

bool Migration::extendSoundAlikes(const KeyTable& zhuyinTable, const Records& added) {
    const std::string path = joinPath(joinPath(folder_, "SPKTAB"), fakeB5Tbl::fileName);
    const std::optional<Bytes> file = fileExists(path) ? readFile(path) : Bytes{};
    std::optional<fakeB5Tbl> table = file ? fakeB5Tbl::parse(*file) : std::nullopt;
    if (!table) {
        fail(Outcome::cannotRead, path);
        return false;
    }
    const std::size_t existing = table->soundAlikes.size();
    std::fprintf(progress_, "Existing old Fakeb5e count  %zu\n", existing);
    addSoundAlikes(*table, zhuyinTable, added);
    if (table->soundAlikes.size() == existing)
        return true;
    std::fprintf(progress_, "CopyFile %s\n", path.c_str());
    return write(path, table->serialize());
}

bool Migration::write(const std::string& path, ByteView contents) {
    const bool written = replaceFile(path, contents);
    if (!written)
        fail(Outcome::cannotWrite, path);
    return written;
}

void Migration::fail(Outcome outcome, const std::string& path) {
    std::fprintf(progress_, "Error in opening %s\n", path.c_str());
    if (outcome_ == Outcome::done)
        outcome_ = outcome;
}

} // namespace kavel::eudc
