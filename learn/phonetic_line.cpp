// The calls into the phonetic engine.
#include "learn/phonetic_line.h"

#include "engine/include/kvph.h"
#include "support/text/scan_code.h"
#include "support/win/install_folder.h"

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

void PhoneticLine::loadUserFiles() {
    KVPH_customizeKavelBase(config_, messages_);
    if (const std::string phrases = getUddName(); fileExists(phrases))
        KVPH_loadUddPhrase(phrases.c_str());
}

bool PhoneticLine::saveVotes() {
    return KVPH_saveHeuristic() == status::ok;
}

short PhoneticLine::clearBuffer() {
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

short PhoneticLine::toggleBreakAt(std::size_t position) {
    const short located = KVPH_locateKavelCursor(handle_, static_cast<short>(position));
    return located == status::ok ? KVPH_toggleKavelDisconnect(handle_) : located;
}

short PhoneticLine::confirmAt(std::size_t position, std::string_view word) {
    const short located = KVPH_locateKavelCursor(handle_, static_cast<short>(position));
    return located == status::ok ? KVPH_stabilizeKavelBreakVoc(handle_, std::string(word).c_str()) : located;
}

short PhoneticLine::fixAt(std::size_t position, std::string_view word) {
    const short located = KVPH_locateKavelCursor(handle_, static_cast<short>(position));
    return located == status::ok ? KVPH_stabilizeKavelVocNoLearn(handle_, std::string(word).c_str())
                                 : located;
}

} // namespace kavel::learn
