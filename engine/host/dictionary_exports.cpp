// The exports that read and change the dictionaries: words, shorthand and what has been learned.
#include "engine/host/export_frame.h"

namespace kavel::engine {
namespace {

// The body gets the caller's word, unless that is none that a dictionary could hold.
template <typename Body>
int onWord(const short* codes, const char* text, short length, int onBadWord, Body&& body) {
    return onKernelOr<int>(status::unavailable, [&] {
        const std::optional<SpelledWord> word = kernel().tables().codes().makeWord(
            reinterpret_cast<const UnitCode*>(codes),
            textInField(orEmpty(text), 2 * std::max<short>(length, 0)), length);
        return word ? static_cast<short>(body(*word)) : onBadWord;
    });
}

// Nothing for a kind that the dictionary does not keep.
std::optional<WordType> typeOf(short kind) {
    if (kind == userVocKind)
        return WordType::added;
    if (kind == suppressedVocKind)
        return WordType::suppressed;
    return std::nullopt;
}

} // namespace

KAVEL_EXPORT int KAVEL_CALL(addKavelCustVoc)(const short* codes, const char* text, short length, short kind) {
    const std::optional<WordType> type = typeOf(kind);
    return onWord(codes, text, length, status::wordNotAdded, [&](const SpelledWord& word) {
        return type ? kernel().userBase().addCustVoc(word, *type) : UserStatus::alreadyThere;
    });
}

KAVEL_EXPORT int KAVEL_CALL(delKavelCustVoc)(const short* codes, const char* text, short length, short kind) {
    const std::optional<WordType> type = typeOf(kind);
    return onWord(codes, text, length, status::noSuchKey, [&](const SpelledWord& word) {
        return type ? kernel().userBase().delCustVoc(word, *type) : UserStatus::noEntry;
    });
}

KAVEL_EXPORT int KAVEL_CALL(existKavelMainVoc)(const short* codes, const char* text, short length) {
    return onWord(codes, text, length, 0,
                  [](const SpelledWord& word) { return kernel().tables().existMainVoc(word); });
}

KAVEL_EXPORT int KAVEL_CALL(existKavelVoc)(const short* codes, const char* text, short length) {
    return onWord(codes, text, length, 0,
                  [](const SpelledWord& word) { return kernel().allBases().exist(word); });
}

KAVEL_EXPORT int KAVEL_CALL(getCustIndex)(sameVocIndex* records) {
    return onKernelOr<int>(status::failed, [&] {
        const std::vector<sameVocIndex> groups = kernel().userBase().getVocIndexArray();
        if (records)
            std::ranges::copy(groups, records);
        return groups.size() - 1;
    });
}

KAVEL_EXPORT int KAVEL_CALL(getCustIndexedVoc)(std::int32_t index, short number, short* codes, char* text) {
    return onKernelOr<int>(status::unavailable, [&] {
        const auto found = kernel().userBase().getIndexedVoc(index, number);
        writeWord(found ? found->word : SpelledWord(), codes, text);
        if (!found)
            return status::failed;
        return found->type == WordType::added ? userVocKind : suppressedVocKind;
    });
}

KAVEL_EXPORT int KAVEL_CALL(getShortHandIndex)(const char* pattern, contPhrZone* zones, short& zoneCount,
                                               short maxZones) {
    return onKernelOr<int>(status::failed, [&] {
        const std::vector<contPhrZone> runs = kernel().userBase().shorthand().key2phrases(
            orEmpty(pattern), maxZones > 0 ? maxZones : defaultMaxZones);
        int entries = 0;
        for (const contPhrZone& run : runs)
            entries += run.count;
        if (zones)
            std::ranges::copy(runs, zones);
        zoneCount = static_cast<short>(runs.size());
        return entries;
    });
}

KAVEL_EXPORT int KAVEL_CALL(getIndexedShortHand)(std::int32_t index, char* key, char* phrase,
                                                 unsigned short maxLength, short) {
    return onKernelOr<int>(status::failed, [&] {
        const Shorthand* entry = kernel().userBase().shorthand().getIndexedPhrase(index);
        copyText(entry ? entry->key : "", key, shorthandKeySize);
        copyText(entry ? entry->phrase : "", phrase, maxLength + 1);
        return entry ? static_cast<int>(entry->kind) : status::failed;
    });
}

KAVEL_EXPORT int KAVEL_CALL(saveHeuristic)() {
    return guarded(status::learningNotSaved, [] {
        return kernel().allBases().learned().saveHeuristic() ? status::ok : status::learningNotSaved;
    });
}

KAVEL_EXPORT int KAVEL_CALL(dumpCustomBase)(const char* file) {
    return onKernelOr(status::unavailable, [&] { return doneIf(kernel().userBase().dump(orEmpty(file))); });
}

KAVEL_EXPORT int KAVEL_CALL(dumpHeurBase)(const char* file) {
    return onKernelOr(status::unavailable,
                      [&] { return doneIf(kernel().allBases().learned().dump(orEmpty(file))); });
}

} // namespace kavel::engine
