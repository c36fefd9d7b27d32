// Filling the user's base from its files.
#include "engine/core/user/custom_base.h"

#include "engine/core/user/change_files.h"
#include "support/formats/dic_line.h"
#include "support/formats/udd_file.h"
#include "support/io/file.h"

#include <algorithm>

namespace kavel::engine {
namespace {

// When this fails the changes are met again at the next load, where they change nothing.
void leaveOnlyRefused(const std::string& path, const std::optional<Bytes>& contents,
                      std::string_view refused) {
    if (contents && asText(*contents) != refused)
        static_cast<void>(replaceFile(path, asBytes(refused), Backup::tilde));
}

std::string_view textOf(const std::optional<Bytes>& contents) {
    return contents ? asText(*contents) : std::string_view();
}

} // namespace

short customBase::loadCustomBase(const std::string& baseName) {
    name_.clear();
    contents_ = {};
    imported_.clear();
    index_.reset();
    if (baseName.empty())
        return customized::changesApplied;

    if (const std::string path = baseName + baseFileExtension; fileExists(path)) {
        const std::optional<Bytes> bytes = readFile(path);
        std::optional<UserBaseFile> file =
            bytes ? UserBaseFile::parse(*bytes, tables_.userDialect()) : std::nullopt;
        if (!file)
            return 0;
        contents_ = std::move(*file);
    }
    name_ = baseName;
    return customized::changesApplied | applyChangeFiles();
}

short customBase::applyChangeFiles() {
    const std::optional<Bytes> box = readFile(name_ + shorthandFileExtension);
    const std::optional<Bytes> dic = readFile(name_ + dicFileExtension);
    const auto newPhrases = readShorthandChanges(textOf(box), tables_.userDialect());
    const auto wordChanges = readWordChanges(textOf(dic), codes(), tables_.userDialect());

    bool changed = false;
    for (const Shorthand& phrase : newPhrases.changes) {
        if (std::ranges::find(contents_.phrases, phrase) == contents_.phrases.end()) {
            contents_.phrases.push_back(phrase);
            changed = true;
        }
    }
    for (const WordChange& change : wordChanges.changes)
        changed |= apply(change) == UserStatus::done;

    // The text files keep their lines until the .UDB has them.
    if (!changed || saveBinCustomVocs()) {
        leaveOnlyRefused(name_ + shorthandFileExtension, box, newPhrases.refused);
        leaveOnlyRefused(name_ + dicFileExtension, dic, wordChanges.refused);
    }
    return static_cast<short>((box ? customized::shorthandChanges : 0) | (dic ? customized::wordChanges : 0) |
                              (newPhrases.refused.empty() ? 0 : customized::shorthandChangesFaulty) |
                              (wordChanges.refused.empty() ? 0 : customized::wordChangesFaulty));
}

bool customBase::saveBinCustomVocs() const {
    const Bytes bytes = contents_.serialize([&](const SpelledWord& word) { return keyOfWord(word); },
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
    for (auto& [key, phrase] : file->entries) {
        if (splitChars(phrase).size() <= tables_.userDialect().maxImportedPhrase)
            imported_.push_back({std::move(key), std::move(phrase), KeyKind::ascii});
        progress(++done, file->entries.size());
    }
    index_.reset();
    return true;
}

} // namespace kavel::engine
