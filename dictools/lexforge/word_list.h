// The user's words of one engine while they are edited.
#pragma once

#include "dictools/lexforge/word_text.h"
#include "dictools/records/record_store.h"

namespace kavel::dictools {

// Deletions collect in NAME.DEL. A save puts them, and then every word, into NAME.DIC, which the engine
// applies on top of its own file at the next load. So what the list does not show, suppressed words
// and shorthand, stays as it is.
class WordList final : public RecordStore {
public:
    static constexpr int maxWordsOfSpelling = 16;

    WordList(std::string baseName, WordKeys keys) : baseName_(std::move(baseName)), keys_(keys) {}

    // Starts from the engine's words, and forgets deletions that were never saved. False when there
    // are more words than the list holds.
    bool open(std::vector<Record> words);

    std::string dicPath() const;
    // A spelling that has more words than the engine would keep; empty when there is none.
    std::string crowdedSpelling() const;

    const std::string& fileName() const override { return baseName_; }
    std::string getText(std::size_t position) const override;
    Fault check(Record& word) const override { return checkWord(word, keys_); }

private:
    bool precedes(const Record& a, const Record& b) const override;
    bool write() override;
    bool noteDeletions(std::span<const Record> words) override;

    std::string delPath() const { return baseName_ + ".DEL"; }

    std::string baseName_;
    WordKeys keys_;
};

} // namespace kavel::dictools
