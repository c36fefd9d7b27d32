// Filling the user's base from its files.
#include "engine/core/user/custom_base.h"

#include "engine/core/user/change_files.h"
#include "support/formats/dic_line.h"
#include "support/formats/udd_file.h"
#include "support/io/file.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace kavel::engine {
namespace {

constexpr int replaceAttempts = 3;

std::string_view textOf(const std::optional<Bytes>& contents) {
    return contents ? asText(*contents) : std::string_view();
}

} // namespace

void keepOnlyRefused(const std::string& path, const std::optional<Bytes>& read, std::string_view refused) {
    // Another program may append while the file is being replaced; then it is read again.
    for (int attempt = 0; read && attempt < replaceAttempts; ++attempt) {
        const std::optional<Bytes> now = readFile(path);
        if (!now || !asText(*now).starts_with(asText(*read)))
            return;
        const std::string kept = std::string(refused).append(asText(*now).substr(read->size()));
        // When this fails the changes are met again at the next load, where they change nothing.
        if (kept == asText(*now) || replaceFileHolding(path, *now, asBytes(kept), Backup::tilde))
            return;
    }
}

short customBase::loadCustomBase(const std::string& baseName) {
    // What could not be written yet is written first, so that the files have it; else it is held on.
    std::ignore = writeHeld();
    name_.clear();
    contents_ = {};
    imported_.clear();
    index_.reset();
    damagedFile_.clear();
    if (baseName.empty())
        return customized::changesApplied;

    for (const char* extension : {baseFileExtension, shorthandFileExtension, dicFileExtension})
        removeLeftDrafts(baseName + extension);
    if (const std::string path = baseName + baseFileExtension; fileExists(path)) {
        const std::optional<Bytes> bytes = readFile(path);
        std::optional<UserBaseFile> file =
            bytes ? UserBaseFile::parse(*bytes, tables_.userDialect()) : std::nullopt;
        if (!file) {
            damagedFile_ = path;
            return 0;
        }
        contents_ = std::move(*file);
    }
    name_ = baseName;
    const short result = customized::changesApplied | applyChangeFiles();
    for (const auto& [name, change] : held_) {
        if (name == name_)
            apply(change);
    }
    return result;
}

short customBase::applyChangeFiles() {
    const std::optional<Bytes> box = readFile(name_ + shorthandFileExtension);
    const std::optional<Bytes> dic = readFile(name_ + dicFileExtension);
    const auto newPhrases = readShorthandChanges(textOf(box), tables_.userDialect());
    const auto wordChanges = readWordChanges(textOf(dic), codes(), tables_.userDialect());

    bool changed = false;
    std::set<Shorthand> known(contents_.phrases.begin(), contents_.phrases.end());
    for (const Shorthand& phrase : newPhrases.changes) {
        if (known.insert(phrase).second) {
            contents_.phrases.push_back(phrase);
            changed = true;
        }
    }
    index_.reset();
    changed |= contents_.words.apply(wordChanges.changes) != 0;

    // The text files keep their lines until the .UDB has them.
    if (!changed || saveBinCustomVocs()) {
        keepOnlyRefused(name_ + shorthandFileExtension, box, newPhrases.refused);
        keepOnlyRefused(name_ + dicFileExtension, dic, wordChanges.refused);
    }
    return static_cast<short>((box ? customized::shorthandChanges : 0) | (dic ? customized::wordChanges : 0) |
                              (newPhrases.refused.empty() ? 0 : customized::shorthandChangesFaulty) |
                              (wordChanges.refused.empty() ? 0 : customized::wordChangesFaulty));
}

bool customBase::saveBinCustomVocs() const {
    const Bytes bytes = contents_.serialize(
        tables_.userDialect(), [&](const SpelledWord& word) { return keyOfWord(word); },
        [&](const Shorthand& phrase) { return typedKey(phrase); });
    return replaceFile(name_ + baseFileExtension, bytes, Backup::tilde);
}

bool customBase::loadUddBase(const std::string& path, const Progress& progress) {
    const std::optional<Bytes> bytes = readFile(path);
    std::optional<UddFile> file = bytes ? UddFile::parse(*bytes, UddFile::separatorOf(path)) : std::nullopt;
    if (!file)
        return false;

    std::size_t done = 0;
    progress(done, file->entries.size());
    const UserDialect& dialect = tables_.userDialect();
    for (auto& [key, phrase] : file->entries) {
        if (splitChars(phrase).size() <= dialect.maxImportedPhrase)
            imported_.push_back({std::string(cutBetweenChars(key, dialect.maxImportedKey)), std::move(phrase),
                                 KeyKind::ascii});
        progress(++done, file->entries.size());
    }
    index_.reset();
    return true;
}

} // namespace kavel::engine
