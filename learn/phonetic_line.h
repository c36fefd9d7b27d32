// An input line of kvph32 that learns.
#pragma once

#include "engine/include/records.h"
#include "learn/learning_line.h"

#include <set>

namespace kavel::learn {

class PhoneticLine final : public LearningLine {
public:
    // The user's files are those of the configuration, unless another base name is given.
    explicit PhoneticLine(std::string_view userBase = {});
    PhoneticLine(const PhoneticLine&) = delete;
    PhoneticLine& operator=(const PhoneticLine&) = delete;
    ~PhoneticLine();

    bool isOpen() const { return isOpen_; }
    // What the engine said last about its files.
    const char* messages() const { return messages_; }

    // The user's words, votes and phrases. False when the user's words are damaged: the engine then
    // leaves their file alone, and keeps nothing that it learns; messages() names the file.
    [[nodiscard]] bool loadUserFiles();
    [[nodiscard]] bool saveVotes();

    short clearBuffer() override;
    std::size_t reserve(std::size_t bytes) override;
    bool insertSyllable(Pcode14 syllable) override;
    short insertBig5(Big5Char character) override;
    short insertAscii(char character) override;
    Conversion convert() override;
    short toggleBreakAt(std::size_t position) override;
    short confirmAt(std::size_t position, std::string_view word) override;
    short fixAt(std::size_t position, std::string_view word) override;

private:
    short locate(std::size_t position);
    // Puts in or takes out the break before the character at the position.
    short breakAt(std::size_t position, bool wanted);

    kernelConfigRec config_;
    char messages_[engineMessageSize] = {};
    short handle_ = 0;
    bool isOpen_ = false;
    std::size_t room_ = 0;
    // Where the line holds a break, by the position of the character after it.
    std::set<std::size_t> breaks_;
};

} // namespace kavel::learn
