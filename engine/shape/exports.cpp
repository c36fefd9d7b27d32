// The kernel of kvbf32, and the exports that are its own or work in its own way.
#include "engine/include/kvcj.h"

#include "engine/host/export_frame.h"
#include "engine/shape/tables/shape_base.h"

namespace kavel::engine {
namespace {

constexpr EngineTraits shapeTraits{.tableFolder = "B5TAB\\",
                                   .userBaseValue = "UsrB5Dic",
                                   .sendCodes = SendCodes::no,
                                   .keyboardMethodIsByte = false,
                                   .listsAllVocs = false};
constexpr std::string_view selectionKeys = "123456789";

ShapeBase& tables() {
    static ShapeBase base;
    return base;
}

const CangjieCentre& centre() {
    return tables().codes();
}

void alterSpWord(Line& line, std::u16string_view characters) {
    const analysisUnit* focus = line.focusCharacter();
    if (!focus)
        return;
    const std::size_t present =
        characters.find((focus->fixed ? focus->fixed : focus->character).memoryOrder());
    if (present == characters.npos)
        return;
    const int following = static_cast<int>(present) + 1;
    const bool roundGoesOn = following < std::ssize(characters) && following < line.qCycles;
    line.stabilize(characterFrom(characters[roundGoesOn ? following : 0]).text());
}

} // namespace

WindowsBase& kernel() {
    static WindowsBase base(shapeTraits, tables());
    return base;
}

KAVEL_EXPORT short KAVEL_CALL(customizeKavelBase)(const kernelConfigRec& config, char* messages) {
    // Only a failure is passed on, and those are negative.
    return std::min(customizeBases(config, messages, [] {}), status::ok);
}

KAVEL_EXPORT short KAVEL_CALL(getKavelKernelInfo)(short handle, kavelKernelInfo& info) {
    return describeLine(handle, info);
}

KAVEL_EXPORT short KAVEL_CALL(insertBcode)(short handle, const B5CAND* candidate, short count) {
    return onLineOrZero(handle, [&](Line& line) -> short {
        if (!candidate)
            return 0;
        std::vector<UnitCode> codes;
        for (const B5CAND::Entry& entry :
             std::span(candidate->entries, std::clamp<int>(count, 0, maxUnitCodes))) {
            if (centre().isUnitCode(entry.value))
                codes.push_back(entry.value);
        }
        return codes.empty() ? 0 : valueOf(line.insert(std::move(codes), keysOf(*candidate)));
    });
}

KAVEL_EXPORT short KAVEL_CALL(setKavelCyclicChar)(short handle, const unsigned short* characters) {
    return onLine(handle, [&](Line& line) {
        // No list is an empty one.
        alterSpWord(line, characters ? reinterpret_cast<const char16_t*>(characters) : u"");
    });
}

KAVEL_EXPORT short KAVEL_CALL(getBig5Freq)(short handle, unsigned short big5) {
    return onLine(handle, [&](Line&) { return centre().getFreq(characterFrom(big5)); });
}

KAVEL_EXPORT short KAVEL_CALL(str2Icode)(const char* keys) {
    return onKernelOr(noIcode, [&] { return centre().cCode(orEmpty(keys)); });
}

KAVEL_EXPORT short KAVEL_CALL(isIcode11)(short code) {
    return onKernelOr(false, [&] { return centre().isIcode11(code); });
}

KAVEL_EXPORT short KAVEL_CALL(isSymbolIcode11)(short code) {
    return onKernelOr(false, [&] { return centre().c2Ccode(CodeIndex(code)).isSymbolCcode(); });
}

KAVEL_EXPORT short KAVEL_CALL(symbolToIcode11)(short key) {
    return onKernelOr(noIcode, [&] { return centre().key2code(static_cast<char>(key)); });
}

KAVEL_EXPORT char* KAVEL_CALL(Icode2strz11)(short code, char* out) {
    return onKernelOr<char*>(nullptr, [&] {
        const std::optional<std::string> radicals = centre().ccode2str(CodeIndex(code));
        return radicals ? writeCodeText(*radicals, out) : nullptr;
    });
}

KAVEL_EXPORT short KAVEL_CALL(IcodeToBig5s)(short* out, short code, short start, short max) {
    return onKernelOr<short>(
        0, [&] { return copyValues(centre().getBlockBig5(CodeIndex(code), start, max), out); });
}

KAVEL_EXPORT short KAVEL_CALL(IcodeToNextBig5)(short character, short big5, short limit) {
    return onKernelOr<short>(0, [&] {
        return valueOf(centre().nextSpWord(characterFrom(character), characterFrom(big5), limit));
    });
}

KAVEL_EXPORT short KAVEL_CALL(big5ToIcodes)(short* out, unsigned short big5) {
    return onKernelOr(false, [&] {
        const short code = static_cast<short>(centre().getBlockPhon(characterFrom(big5)));
        if (out)
            *out = code;
        return centre().isIcode11(code);
    });
}

KAVEL_EXPORT short KAVEL_CALL(getSelectKeyIndex)(short i) {
    return keyAt(i, selectionKeys);
}

KAVEL_EXPORT short KAVEL_CALL(isFullKeyString)(const char* keys, short position) {
    return gotFreq(orEmpty(keys), position);
}

KAVEL_EXPORT char* KAVEL_CALL(keyToFullStrz)(const char* keys, char* out) {
    return guarded(nullptr, [&] {
        const std::optional<std::string> radicals = key2str(orEmpty(keys));
        return radicals ? filled(out, fullKeyTextSize, *radicals) : nullptr;
    });
}

} // namespace kavel::engine
