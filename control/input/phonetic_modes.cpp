// Zhuyin and pinyin: when a syllable ends, how a slip is put right, and what sounds like the focus.
#include "control/input/phonetic_modes.h"

#include "control/input/input_options.h"
#include "control/tables/code_table.h"
#include "control/tables/key_symbols.h"
#include "control/tables/pinyin_spelling.h"
#include "control/tables/tone_marks.h"

namespace kavel {
namespace {

constexpr std::size_t maxRowCharacters = 150;
constexpr int symbolGroupCount = 20;
constexpr char hsuCycleKey = 'q'; // the one letter that types no symbol there

// What the last key may have been meant as: a key that came too late, or one in place of another.
std::vector<std::string> correctionsOf(std::string_view keys) {
    const std::string earlier(keys.substr(0, keys.size() - 1));
    std::vector<std::string> corrections;
    for (std::size_t place = earlier.size(); place-- > 0;)
        corrections.push_back(std::string(earlier).insert(place, 1, keys.back()));
    for (std::size_t place = 0; place < earlier.size(); ++place)
        corrections.push_back(std::string(earlier).replace(place, 1, 1, keys.back()));
    return corrections;
}

// The engine has the symbol groups by their letters; the list starts with the most used.
std::vector<Pcode14> inListOrder(const std::vector<Pcode14>& codes) {
    if (codes.size() != symbolGroupCount || !codes.front().isSymbol())
        return codes;
    std::vector<Pcode14> groups;
    for (int row = 0; row < symbolGroupCount; ++row)
        groups.push_back(codes[permuteIndex20(row)]);
    return groups;
}

} // namespace

bool PhoneticMode::handleOtherKey(Keystroke key) {
    if (!onCodeKey(key))
        return false;
    if (!hasSearchWildcard(keys()) && endsSyllable(keys()) && host_.convertLine() == Conversion::noMatch)
        dropLastKey();
    return true;
}

std::optional<std::string> PhoneticMode::isFullCode(std::string_view keys) {
    if (hasSearchWildcard(keys))
        return std::nullopt;
    for (const std::string& correction : correctionsOf(keys))
        if (isLikelySyllable(correction))
            return correction;
    return std::nullopt;
}

std::string PhoneticMode::focusKeys() const {
    const Pcode14 code = engine_.getFocusCode();
    return code.isSyllable() ? keysOfSyllable(code) : "";
}

bool PhoneticMode::putBig5Code(std::span<const Candidate> found) {
    const Pcode14 sound = soundOf(found.front());
    // The engine may lack a syllable that only a user-defined character has.
    return engine_.insertCode(sound, keysToReading(sound)) || engine_.insertBig5(found.front().character);
}

std::vector<CandidateRow> PhoneticMode::nearRows() {
    std::vector<CandidateRow> rows;
    for (const Pcode14 code : inListOrder(engine_.getIcodeGestures(engine_.getFocusCode()))) {
        CandidateRow row{code.isSymbol() ? engine_.Icode2strz11(code) : labelOf(code), code,
                         engine_.IcodeToBig5s(code)};
        if (tblBase* extension = extTable(); extension && code.isSyllable()) {
            const int count = extension->lookup(keysOfSyllable(code), Match::exact);
            for (int i = 0; i < count && row.characters.size() < maxRowCharacters; ++i)
                row.characters.push_back(extension->itemCode(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool ZhuyinMode::handleCycleKey(Keystroke key) {
    return options_.hsu && key.code == hsuCycleKey && cycleFocus();
}

bool ZhuyinMode::lookupKeys(std::string_view keys) {
    return !engine_.keyToFullStrz(keys).empty() || PhoneticMode::lookupKeys(keys);
}

std::string ZhuyinMode::mapKeys(std::string_view keys) const {
    const KeyboardLayout& layout = options_.layout;
    if (options_.hsu)
        return hsuKeysToStandard(keys).value_or("");
    if (options_.usesUserLayout())
        return zhuyinToKeys(userKeysToZhuyin(keys, options_.userKeyOrder).value_or(""));
    std::string standard;
    for (const char key : keys) {
        // A key without a symbol stays as it is, and must not pass for the standard key of one.
        if (layout.keyOrder().find(key) == std::string_view::npos && !hasSearchWildcard({&key, 1}))
            return "";
        standard += layout.toStandardKey(layout.current(), key);
    }
    return standard;
}

std::string ZhuyinMode::deriveReading(std::string_view keys) const {
    return stdkey2PhStrz(mapKeys(keys));
}

Pcode14 ZhuyinMode::soundOf(const Candidate& candidate) const {
    return syllableOfKeys(candidate.keys);
}

std::string ZhuyinMode::keysOfSyllable(Pcode14 syllable) const {
    return zhuyinToKeys(zhuyinText(syllable));
}

std::string ZhuyinMode::keysToReading(Pcode14 syllable) const {
    const std::string standard = keysOfSyllable(syllable);
    if (options_.hsu)
        return standardKeysToHsu(standard);
    // The engine reads them by the key order that it was given with the keyboard.
    return options_.usesUserLayout() ? standardKeysToUser(standard, options_.userKeyOrder)
                                     : options_.layout.fromStandardKeys(standard);
}

std::string ZhuyinMode::labelOf(Pcode14 syllable) const {
    return zhuyinText(syllable);
}

bool ZhuyinMode::endsSyllable(std::string_view keys) const {
    return engine_.isFullKeyString(keys);
}

bool ZhuyinMode::isLikelySyllable(std::string_view keys) {
    return !engine_.keyToFullStrz(keys).empty() && PhoneticMode::lookupKeys(keys);
}

bool PinyinMode::lookupKeys(std::string_view keys) {
    return hasSearchWildcard(keys) ? PhoneticMode::lookupKeys(keys)
                                   : isPinyinSpelling(keys, options_.tongyong);
}

std::string PinyinMode::mapKeys(std::string_view keys) const {
    return hasSearchWildcard(keys) ? std::string(keys) : completeSpelling(keys, options_.tongyong);
}

// Whichever key gave the tone, it shows as its digit or, beside a pinyin key map, as its mark.
std::string PinyinMode::deriveReading(std::string_view keys) const {
    const TypedPinyin typed = TypedPinyin::split(keys);
    if (!typed.tone || hasSearchWildcard(keys))
        return std::string(keys);
    const Spelling shown = spellingOfMapId(static_cast<int>(options_.mapId));
    return shown == Spelling::zhuyin
               ? typed.letters + toneDigit(*typed.tone)
               : convertSpelling(mapKeys(keys), Spelling::hanyu, shown, ToneStyle::mark);
}

Pcode14 PinyinMode::soundOf(const Candidate& candidate) const {
    const TypedPinyin typed = TypedPinyin::split(candidate.keys);
    const Pcode14 syllable = parsePinyin(typed.letters);
    return syllable ? syllable.withTone(typed.tone.value_or(Tone::first)) : syllable;
}

std::string PinyinMode::keysOfSyllable(Pcode14 syllable) const {
    return pinyinKey(syllable);
}

std::string PinyinMode::keysToReading(Pcode14 syllable) const {
    return pcodeToPinyin(syllable);
}

std::string PinyinMode::labelOf(Pcode14 syllable) const {
    const Spelling shown = spellingOfMapId(static_cast<int>(options_.mapId));
    if (!options_.tongyong || shown == Spelling::zhuyin)
        return pinyinKey(syllable);
    return convertSpelling(zhuyinText(syllable), Spelling::zhuyin, shown, ToneStyle::digit);
}

bool PinyinMode::endsSyllable(std::string_view keys) const {
    return TypedPinyin::split(keys).tone.has_value();
}

bool PinyinMode::isLikelySyllable(std::string_view keys) {
    return !engine_.keyToFullStrz(keys).empty();
}

} // namespace kavel
