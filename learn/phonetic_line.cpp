// The calls into the phonetic engine.
#include "learn/phonetic_line.h"

#include "engine/include/kvph.h"
#include "support/text/scan_code.h"
#include "support/win/install_folder.h"

#include <string>

namespace kavel::learn {
namespace {

constexpr short namesAsWords = 1;

} // namespace

PhoneticLine::PhoneticLine(std::string_view userBase) {
    KVPH_getKernelConfigFromChain(config_);
    if (!userBase.empty())
        copyText(userBase, config_.userBase, sizeof config_.userBase);
    config_.flags = lineFlags::all;
    isOpen_ = KVPH_openKavelInputLine(config_, handle_, messages_, nullptr) == status::ok;
    if (kavelKernelInfo info{}; isOpen_ && KVPH_getKavelKernelInfo(handle_, info) == status::ok)
        room_ = info.maxLength;
}

PhoneticLine::~PhoneticLine() {
    if (isOpen_)
        KVPH_closeKavelInputLine(handle_);
}

bool PhoneticLine::loadUserFiles() {
    if (KVPH_customizeKavelBase(config_, messages_) == status::userFileFailed)
        return false;
    if (const std::string phrases = getUddName(); fileExists(phrases))
        KVPH_loadUddPhrase(phrases.c_str());
    return true;
}

bool PhoneticLine::saveVotes() {
    return KVPH_saveHeuristic() == status::ok;
}

short PhoneticLine::clearBuffer() {
    breaks_.clear();
    return KVPH_clearBuffer(handle_);
}

std::size_t PhoneticLine::reserve(std::size_t bytes) {
    if (bytes > room_ && KVPH_adjustKavelBufSize(handle_, static_cast<short>(bytes)) == status::ok)
        room_ = bytes;
    return room_;
}

bool PhoneticLine::insertSyllable(Pcode14 syllable) {
    const short code = KVPH_Icode14to11(static_cast<short>(syllable.value));
    return KVPH_insertIcode11(handle_, &code, 1) != 0;
}

short PhoneticLine::insertBig5(Big5Char character) {
    return KVPH_insertBig5(handle_, character.memoryOrder());
}

short PhoneticLine::insertAscii(char character) {
    return KVPH_insertAscii(handle_, keyCodeOf(character));
}

Conversion PhoneticLine::convert() {
    std::vector<char> text(room_ + 1);
    std::vector<char> lengths(room_ + 1);
    const short words =
        KVPH_getBatchResult(handle_, namesAsWords, text.data(), lengths.data(), nullptr, nullptr);
    return {text.data(), {lengths.begin(), lengths.begin() + words}};
}

short PhoneticLine::locate(std::size_t position) {
    return KVPH_locateKavelCursor(handle_, static_cast<short>(position));
}

short PhoneticLine::toggleBreakAt(std::size_t position) {
    const short located = locate(position);
    if (located != status::ok)
        return located;
    const short toggled = KVPH_toggleKavelDisconnect(handle_);
    // The head of the line takes no break.
    if (toggled == status::ok && position > 0 && breaks_.erase(position) == 0)
        breaks_.insert(position);
    return toggled;
}

short PhoneticLine::breakAt(std::size_t position, bool wanted) {
    return position > 0 && breaks_.contains(position) != wanted ? toggleBreakAt(position) : status::ok;
}

// A word that the user picks is learned with its neighbours, where it was picked; a word of a text is
// learned on its own. So the breaks go in before the word is confirmed, each voting against the words
// that would cross it, and the confirmation then sees the word alone.
short PhoneticLine::confirmAt(std::size_t position, std::string_view word) {
    const std::size_t end = position + word.size();
    const std::string text(word);
    short result = locate(position);
    if (result == status::ok) {
        // The rest of a word that this one cuts into keeps what it showed, as when a user picks a word.
        // Made while the line does not learn, this choice is counted by the confirmation below, though
        // the line shows the word by then.
        KVPH_setLearning(handle_, 0);
        result = KVPH_stabilizeKavelVoc(handle_, text.c_str());
        KVPH_setLearning(handle_, 1);
    }
    if (result == status::ok)
        result = breakAt(position, true);
    for (std::size_t inside = position + 2; result == status::ok && inside < end; inside += 2)
        result = breakAt(inside, false);
    if (result == status::ok)
        result = breakAt(end, true);
    if (result == status::ok)
        result = locate(position);
    return result == status::ok ? KVPH_stabilizeKavelVoc(handle_, text.c_str()) : result;
}

short PhoneticLine::fixAt(std::size_t position, std::string_view word) {
    const short located = locate(position);
    return located == status::ok ? KVPH_stabilizeKavelVocNoLearn(handle_, std::string(word).c_str())
                                 : located;
}

} // namespace kavel::learn
