// The calls that both engines have, from typed values to the engines' buffers and back.
#include "control/app/engine_link.h"

#include "engine/include/kvcj.h"
#include "engine/include/kvph.h"
#include "support/text/scan_code.h"
#include "support/win/install_folder.h"

#include <algorithm>

// The call of that name in the engine of this link.
#define ENGINE(name) (isPhonetic() ? KVPH_##name : KVCJ_##name)

namespace kavel {
namespace {

constexpr int maxLineBytes = 256;
constexpr unsigned short maxPhraseBytes = 255;

kernelConfigRec defaultConfig(decltype(KVPH_getDefaultKernelConfig)* getDefaults) {
    kernelConfigRec config;
    getDefaults(config);
    // The user's words count even while learning, which setLearning switches, is off.
    config.flags = lineFlags::mainWords | lineFlags::userWords;
    return config;
}

// A failure is negative, and counts as none.
int countOf(int answer) {
    return std::max(answer, 0);
}

} // namespace

const char* kvDLL::dllName() const {
    return isPhonetic() ? "Kvph32.Dll" : "Kvbf32.Dll";
}

std::optional<std::string> kvDLL::openInputLine(kavelApBase& client) {
    if (isOpen())
        return std::nullopt;
    char messages[engineMessageSize] = {};
    short line = noLine;
    if (ENGINE(openKavelInputLine)(defaultConfig(ENGINE(getDefaultKernelConfig)), line, messages, &client) !=
        status::ok)
        return messages;
    line_ = line;
    loadUserDict();
    return std::nullopt;
}

bool kvDLL::closeKavelInputLine() {
    const int status = isOpen() ? ENGINE(closeKavelInputLine)(line_) : status::ok;
    line_ = noLine;
    return isSaved(status);
}

void kvDLL::loadUserDict(bool tellAgain) {
    if (!isOpen())
        return;
    char messages[engineMessageSize] = {};
    const bool damaged = ENGINE(customizeKavelBase)(defaultConfig(ENGINE(getDefaultKernelConfig)),
                                                    messages) == status::userFileFailed;
    userFileTrouble_.reset();
    if (!damaged)
        toldTrouble_.clear();
    else if (tellAgain || messages != toldTrouble_)
        userFileTrouble_ = toldTrouble_ = messages;
    if (const std::string phrases = getUddName(); fileExists(phrases))
        ENGINE(loadUddPhrase)(phrases.c_str());
}

bool kvDLL::saveHeuristic() {
    return !isOpen() || isSaved(ENGINE(saveHeuristic)());
}

// Without a base name nothing is saved, and the user was told so when the base was loaded.
bool kvDLL::isSaved(int status) const {
    return status != status::learningNotSaved || getCustBaseName().empty();
}

void kvDLL::adjustKavelBufSize(int bytes) {
    ENGINE(adjustKavelBufSize)(line_, static_cast<short>(std::min(bytes, maxLineBytes)));
}

void kvDLL::setLearning(bool on) {
    ENGINE(setLearning)(line_, on);
}

int kvDLL::getKavelEnvAssign(int place) const {
    return ENGINE(getKavelEnvAssign)(static_cast<short>(place));
}

void kvDLL::chooseKavelEnv(int context) {
    ENGINE(chooseKavelEnv)(line_, static_cast<unsigned char>(context));
}

void kvDLL::deChooseKavelEnv(int context) {
    ENGINE(deChooseKavelEnv)(line_, static_cast<unsigned char>(context));
}

char kvDLL::getSelectKeyIndex(int i) const {
    return static_cast<char>(ENGINE(getSelectKeyIndex)(static_cast<short>(i)));
}

std::vector<kvDLL::PlacedWord> kvDLL::getCursorVocs() const {
    char texts[wordListSize] = {};
    char starts[maxListedWords] = {};
    short code = 0;
    std::vector<PlacedWord> words(countOf(ENGINE(getCursorVocs)(line_, code, texts, starts)));
    const char* text = texts;
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = {text, static_cast<unsigned char>(starts[i])};
        text += words[i].text.size() + 1;
    }
    return words;
}

void kvDLL::stabilizeKavelBreakVoc(std::string_view word) {
    ENGINE(stabilizeKavelBreakVoc)(line_, std::string(word).c_str());
}

std::optional<kvDLL::WordAhead> kvDLL::getKavelVocAhead(int length) const {
    if (length < 1 || length > maxVocLength)
        return std::nullopt;
    WordAhead ahead{};
    char text[vocTextSize] = {};
    ahead.known =
        ENGINE(getKavelVocAhead)(line_, ahead.word.codes, text, static_cast<short>(length), ahead.firstUnit);
    // Plain text, which has a negative code, is no word that the user could add.
    if (ahead.known < 0 ||
        std::any_of(ahead.word.codes, ahead.word.codes + length, [](short code) { return code < 0; }))
        return std::nullopt;
    ahead.word.text = text;
    return ahead;
}

void kvDLL::regetKavelLink(short unit) {
    ENGINE(regetKavelLink)(line_, unit);
}

int kvDLL::addKavelCustVoc(const CodedWord& word, short kind) {
    return ENGINE(addKavelCustVoc)(word.codes, word.text.c_str(), word.length(), kind);
}

int kvDLL::delKavelCustVoc(const CodedWord& word, short kind) {
    return ENGINE(delKavelCustVoc)(word.codes, word.text.c_str(), word.length(), kind);
}

bool kvDLL::existKavelMainVoc(const CodedWord& word) const {
    return ENGINE(existKavelMainVoc)(word.codes, word.text.c_str(), word.length()) > 0;
}

std::optional<kvDLL::UserWord> kvDLL::getCustIndexedVoc(int index, int number) const {
    UserWord entry{};
    char text[vocTextSize] = {};
    entry.kind = static_cast<short>(
        ENGINE(getCustIndexedVoc)(index, static_cast<short>(number), entry.word.codes, text));
    if (entry.kind < 0)
        return std::nullopt;
    entry.word.text = text;
    return entry;
}

std::string kvDLL::getCustBaseName() const {
    char name[enginePathSize] = {};
    ENGINE(getCustBaseName)(name);
    return name;
}

std::vector<int> kvDLL::getShortHandIndex(const std::string& pattern) const {
    contPhrZone zones[defaultMaxZones];
    short zoneCount = 0;
    if (ENGINE(getShortHandIndex)(pattern.c_str(), zones, zoneCount, defaultMaxZones) <= 0)
        return {};
    std::vector<int> indices;
    for (const contPhrZone& zone : std::span(zones, zoneCount))
        for (int i = 0; i < zone.count; ++i)
            indices.push_back(zone.first + i);
    return indices;
}

std::optional<kvDLL::Shorthand> kvDLL::getIndexedShortHand(int index) const {
    char key[shorthandKeySize] = {};
    char phrase[maxPhraseBytes + 1] = {};
    if (ENGINE(getIndexedShortHand)(index, key, phrase, maxPhraseBytes, 1) < 0)
        return std::nullopt;
    return Shorthand{key, phrase};
}

MarkedText kvDLL::getKavelBufWhole() const {
    const auto size = static_cast<std::size_t>(countOf(ENGINE(getAuTotal)(line_)));
    MarkedText line{std::string(size, ' '), std::string(size, ' ')};
    if (size != 0)
        ENGINE(getKavelBufWhole)(line_, line.text.data(), line.marks.data());
    return line;
}

int kvDLL::kavelPosFromLeftMost() const {
    return countOf(ENGINE(kavelPosFromLeftMost)(line_));
}

bool kvDLL::isKavelNumberPreceding() const {
    return ENGINE(isKavelNumberPreceding)(line_) > 0;
}

std::string kvDLL::getCurrStrokes() const {
    char keys[strokesSize] = {};
    ENGINE(getCurrStrokes)(line_, keys);
    return keys;
}

void kvDLL::moveKavelCursor(int characters) {
    ENGINE(moveKavelCursor)(line_, static_cast<short>(characters));
}

void kvDLL::locateKavelCursor(int position) {
    ENGINE(locateKavelCursor)(line_, static_cast<short>(position));
}

void kvDLL::insertAscii(char character) {
    ENGINE(insertAscii)(line_, keyCodeOf(character));
}

bool kvDLL::insertBig5(Big5Char character) {
    return ENGINE(insertBig5)(line_, character.memoryOrder()) == status::ok;
}

bool kvDLL::insertBcode(std::span<const Big5Char> characters, std::string_view keys) {
    B5CAND candidate;
    copyText(keys, candidate.keys, sizeof candidate.keys);
    const auto count = std::min<std::size_t>(characters.size(), maxUnitCodes);
    for (std::size_t i = 0; i < count; ++i)
        candidate.entries[i].value = characters[i].memoryOrder();
    return wentIn(ENGINE(insertBcode)(line_, &candidate, static_cast<short>(count)));
}

void kvDLL::delKavelCursor() {
    ENGINE(delKavelCursor)(line_);
}

void kvDLL::backDelKavelCursor() {
    ENGINE(backDelKavelCursor)(line_);
}

void kvDLL::toggleKavelDisconnect() {
    ENGINE(toggleKavelDisconnect)(line_);
}

void kvDLL::updateKavelBuffer() {
    ENGINE(updateKavelBuffer)(line_);
}

void kvDLL::clearBuffer() {
    ENGINE(clearBuffer)(line_);
}

void kvDLL::stabilizeKavelVoc(std::string_view word, Learn learn) {
    const auto stabilize = learn == Learn::yes ? ENGINE(stabilizeKavelVoc) : ENGINE(stabilizeKavelVocNoLearn);
    stabilize(line_, std::string(word).c_str());
}

void kvDLL::moveKavelBufToQue() {
    ENGINE(moveKavelBufToQue)(line_);
}

void kvDLL::setRealTimeMode(bool on) {
    ENGINE(setRealTimeMode)(line_, on ? realTimeOn : realTimeOff);
}

std::string kvDLL::getReleaseBuf() {
    char text[releaseBufferSize] = {};
    ENGINE(getReleaseBuf)(line_, text);
    return text;
}

void kvbfDLL::setKavelCyclicChar(std::span<const Big5Char> characters, int) {
    std::vector<unsigned short> list;
    for (const Big5Char character : characters)
        list.push_back(character.memoryOrder());
    list.push_back(0);
    KVCJ_setKavelCyclicChar(line_, list.data());
}

int kvbfDLL::getBig5Freq(Big5Char character) const {
    return countOf(KVCJ_getBig5Freq(line_, character.memoryOrder()));
}

} // namespace kavel
