// The table of a word's states.
#include "control/windows/lists/word_changes.h"

#include "engine/include/status.h"

namespace kavel {
namespace {

using Call = WordChange::Call;
constexpr WordChange add{Call::addEntry, userVocKind, WordEffect::adds};
constexpr WordChange remove{Call::deleteEntry, userVocKind, WordEffect::deletes};
constexpr WordChange suppress{Call::addEntry, suppressedVocKind, WordEffect::deletes};
constexpr WordChange restore{Call::deleteEntry, suppressedVocKind, WordEffect::adds};

constexpr WordState states[] = {
    {WordOrigin::own, false, {}, add},                // unknown
    {WordOrigin::builtIn, true, suppress, {}},        // built in
    {WordOrigin::own, true, remove, {}},              // the user's
    {WordOrigin::own, true, remove, {}},              // the user's, built in
    {WordOrigin::own, false, {}, {}, true},           // suppressed
    {WordOrigin::suppressed, false, {}, restore},     // suppressed, built in
    {WordOrigin::own, false, {}, add},                // suppressed, the user's
    {WordOrigin::suppressed, false, remove, restore}, // all three
};

} // namespace

const WordState& wordStateOf(int knownBits) {
    return states[knownBits & (known::inMainBase | known::asUserWord | known::asSuppressed)];
}

std::string_view outcomeText(WordEffect effect, int answer) {
    if (answer == status::userBaseFull)
        return "常用詞彙已滿";
    if (effect == WordEffect::adds)
        return answer == status::ok ? "加詞成功" : "加詞失敗";
    return answer == status::ok ? "刪詞成功" : "刪詞失敗";
}

} // namespace kavel
