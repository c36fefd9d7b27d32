// Changing the user's words, and looking them up.
#include "engine/core/user/custom_base.h"

#include "engine/core/user/change_files.h"
#include "support/formats/dic_line.h"
#include "support/io/file.h"

#include <algorithm>

namespace kavel::engine {
namespace {

// Above every weight of the main dictionary.
constexpr Weights characterWeights{2, 0};
constexpr Weights wordWeights{19, 20};

} // namespace

UserStatus customBase::addCustVoc(const SpelledWord& word, WordType type) {
    return changeAndLog({stored(word), type, false});
}

UserStatus customBase::delCustVoc(const SpelledWord& word, WordType type) {
    return changeAndLog({stored(word), type, true});
}

bool customBase::existCustVoc(const SpelledWord& word, WordType type) const {
    return !words().empty() && contents_.words.contains(stored(word), type);
}

void customBase::getCustVocs(std::span<const Alternatives> units, Candidates& out) const {
    if (units.empty() || words().empty())
        return;
    const std::size_t limit = out.size() + maxWordCandidates;
    // Stored codes sort as unit codes do, so this is the order of the index.
    std::vector<UnitCode> firstCodes(units[0].begin(), units[0].end());
    std::ranges::sort(firstCodes);
    firstCodes.erase(std::unique(firstCodes.begin(), firstCodes.end()), firstCodes.end());

    for (const UnitCode first : firstCodes) {
        for (const auto& entry :
             contents_.words.entriesBeginningWith(codes().toStored(first), WordType::added)) {
            if (entry.length != units.size())
                continue;
            std::optional<vocaIndexInfo> candidate = vocaIndexInfo::match(inUnitCodes(entry.word(0)), units);
            for (std::size_t i = 0; candidate && i < entry.words.size() && out.size() < limit; ++i) {
                candidate->word.chars = entry.words[i];
                candidate->weights = entry.length == 1 ? characterWeights : wordWeights;
                candidate->wordClass = WordClass::user;
                out.push_back(*candidate);
            }
        }
    }
}

std::vector<sameVocIndex> customBase::getVocIndexArray() const {
    std::vector<sameVocIndex> records;
    std::int32_t position = 0;
    for (const UserWords::Entry& entry : words()) {
        if (entry.words.size() > 1) {
            if (records.size() + 1 == maxSameVocRecords)
                break;
            records.push_back({position, static_cast<std::uint8_t>(entry.words.size() - 1)});
        }
        position += static_cast<std::int32_t>(entry.words.size());
    }
    records.push_back({position, 0});
    return records;
}

std::optional<customBase::IndexedWord> customBase::getIndexedVoc(long entry, int wordNumber) const {
    if (entry < 0 || entry >= std::ssize(words()))
        return std::nullopt;
    const UserWords::Entry& found = words()[entry];
    if (wordNumber < 0 || wordNumber >= std::ssize(found.words))
        return std::nullopt;
    return IndexedWord{inUnitCodes(found.word(wordNumber)), found.type};
}

bool customBase::dump(const std::string& path) const {
    std::string text;
    std::size_t count = 0;
    for (const UserWords::Entry& entry : words()) {
        for (std::size_t i = 0; i < entry.words.size(); ++i, ++count)
            text += logLine({entry.word(i), entry.type}, tables_.userDialect());
    }
    text.append(lineEnd).append("**** 輔助辭典總計 " + std::to_string(count) + " 詞 ****").append(lineEnd);
    return appendToFile(path, asBytes(text));
}

void customBase::setLayoutKeys(std::string_view keys) {
    layoutKeys_ = keys;
    index_.reset();
}

const ShorthandIndex& customBase::shorthand() const {
    if (index_)
        return *index_;
    std::vector<Shorthand> entries;
    for (const UserWords::Entry& entry : words()) {
        for (std::size_t i = 0; entry.hasShorthand() && i < entry.words.size(); ++i)
            entries.push_back({keyOfWord(entry.word(i)), entry.word(i).text(), KeyKind::userWord});
    }
    for (const Shorthand& phrase : contents_.phrases)
        entries.push_back({typedKey(phrase), phrase.phrase, phrase.kind});
    entries.insert(entries.end(), imported_.begin(), imported_.end());
    return index_.emplace(std::move(entries));
}

UserStatus customBase::apply(const WordChange& change) {
    index_.reset();
    UserWords& words = contents_.words;
    return change.deletes ? words.remove(change.word, change.type) : words.add(change.word, change.type);
}

UserStatus customBase::changeAndLog(const WordChange& change) {
    if (const UserStatus status = apply(change); status != UserStatus::done)
        return status;
    if (name_.empty())
        return UserStatus::notSaved;
    held_.emplace_back(name_, change);
    return writeHeld() ? UserStatus::done : UserStatus::notSaved;
}

bool customBase::saveChanges() {
    return writeHeld();
}

// In their order, each into the .DIC of its own base.
bool customBase::writeHeld() {
    while (!held_.empty()) {
        const std::string& name = held_.front().first;
        const auto others = std::ranges::find_if(held_, [&](const auto& held) { return held.first != name; });
        std::string lines;
        for (auto held = held_.begin(); held != others; ++held)
            lines += logLine(held->second, tables_.userDialect());
        if (!appendToFile(name + dicFileExtension, asBytes(lines)))
            return false;
        held_.erase(held_.begin(), others);
    }
    return true;
}

SpelledWord customBase::stored(SpelledWord word) const {
    for (int i = 0; i < word.length; ++i)
        word.codes[i] = codes().toStored(word.codes[i]);
    return word;
}

SpelledWord customBase::inUnitCodes(SpelledWord word) const {
    for (int i = 0; i < word.length; ++i)
        word.codes[i] = codes().fromStored(word.codes[i]).value_or(noCode);
    return word;
}

std::string customBase::keyOfWord(const SpelledWord& storedWord) const {
    std::string key;
    for (int i = 0; i < storedWord.length; ++i)
        key += codes().initialKey(storedWord.codes[i], layoutKeys_);
    return key;
}

std::string customBase::typedKey(const Shorthand& phrase) const {
    std::string key = phrase.key;
    if (phrase.kind == KeyKind::zhuyin)
        std::ranges::transform(key, key.begin(),
                               [&](char symbol) { return layoutKeyOf(symbol, layoutKeys_); });
    return key;
}

} // namespace kavel::engine
