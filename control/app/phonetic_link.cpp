// The calls that only the phonetic engine has. Its own codes stay in this file: outside, a syllable
// is a Pcode14.
#include "control/app/engine_link.h"

#include "engine/include/kvph.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr short maxHomophones = 150;

std::optional<short> icodeOf(Pcode14 code) {
    const short icode = KVPH_Icode14to11(static_cast<short>(code.value));
    return KVPH_isIcode11(icode) ? std::optional(icode) : std::nullopt;
}

Pcode14 pcodeOf(short icode) {
    return {static_cast<std::uint16_t>(KVPH_Icode11to14(icode))};
}

Big5Char characterOf(short value) {
    return Big5Char::fromMemoryOrder(static_cast<std::uint16_t>(value));
}

// The first `count` values of an engine's list; a failure is a negative count.
template <typename Convert>
auto convertList(const short* values, int count, Convert convert) {
    std::vector<decltype(convert(*values))> list(std::max(count, 0));
    std::transform(values, values + list.size(), list.begin(), convert);
    return list;
}

} // namespace

std::optional<CodedWord> kvphDLL::codedWord(std::string_view text, std::span<const Pcode14> syllables) const {
    if (syllables.empty() || syllables.size() > maxVocLength || text.size() != 2 * syllables.size())
        return std::nullopt;
    CodedWord word{std::string(text)};
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const std::optional<short> icode = icodeOf(syllables[i]);
        if (!icode)
            return std::nullopt;
        word.codes[i] = *icode;
    }
    return word;
}

void kvphDLL::setKeyboardMethod(KeyboardMethod method, const std::string& keyOrder) {
    if (isOpen())
        KVPH_setKeyboardMethod(static_cast<short>(method), keyOrder.c_str());
}

void kvphDLL::setPinyinMethod(bool tongyong) {
    if (isOpen())
        KVPH_setPinyinMethod(tongyong);
}

void kvphDLL::setKavelCyclicChar(std::span<const Big5Char>, int cycle) {
    KVPH_setKavelCyclicChar(line_, nullptr, static_cast<short>(cycle));
}

Pcode14 kvphDLL::getFocusCode() const {
    return pcodeOf(KVPH_getFocusIcode11(line_));
}

bool kvphDLL::insertCode(Pcode14 code, std::string_view keys) {
    const std::optional<short> icode = icodeOf(code);
    if (!icode)
        return false;
    B5CAND candidate;
    copyText(keys, candidate.keys, sizeof candidate.keys);
    candidate.entries[keys.empty() ? 1 : 0].value = static_cast<std::uint16_t>(*icode);
    return wentIn(KVPH_insertIcode11Candidate(line_, &candidate, 1));
}

void kvphDLL::stableModifyFocus(Pcode14 code, Big5Char character) {
    if (const std::optional<short> icode = icodeOf(code))
        KVPH_stableModifyFocus(line_, *icode, static_cast<short>(character.memoryOrder()));
}

std::string kvphDLL::keyToFullStrz(std::string_view keys) const {
    char text[fullKeyTextSize] = {};
    return isOpen() && KVPH_keyToFullStrz(std::string(keys).c_str(), text) ? text : "";
}

bool kvphDLL::isFullKeyString(std::string_view keys) const {
    return isOpen() && !keys.empty() &&
           KVPH_isFullKeyString(std::string(keys).c_str(), static_cast<short>(keys.size() - 1)) > 0;
}

std::vector<Pcode14> kvphDLL::getIcodeGestures(Pcode14 code) const {
    short icodes[maxGestures] = {static_cast<short>(code.value)};
    return convertList(icodes, KVPH_getIcodeGestures(icodes), pcodeOf);
}

std::string kvphDLL::Icode2strz11(Pcode14 code) const {
    char text[codeTextSize] = {};
    const std::optional<short> icode = icodeOf(code);
    return icode && KVPH_Icode2strz11(*icode, text) ? text : "";
}

std::vector<Big5Char> kvphDLL::IcodeToBig5s(Pcode14 code) const {
    short characters[maxHomophones];
    const std::optional<short> icode = icodeOf(code);
    return convertList(characters, icode ? KVPH_IcodeToBig5s(characters, *icode, 0, maxHomophones) : 0,
                       characterOf);
}

std::vector<Pcode14> kvphDLL::big5ToIcodes(Big5Char character) const {
    short icodes[maxReadings];
    return convertList(icodes, KVPH_big5ToIcodes(icodes, character.memoryOrder()), pcodeOf);
}

} // namespace kavel
