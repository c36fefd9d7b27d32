// The kernel of kvph32, and the exports that are its own or work in its own way.
#include "engine/include/kvph.h"

#include "engine/host/export_frame.h"
#include "engine/phonetic/keyboard/keyboard_map.h"
#include "engine/phonetic/tables/phonetic_base.h"

namespace kavel::engine {
namespace {

constexpr EngineTraits phoneticTraits{.tableFolder = "PHTAB\\",
                                      .userBaseValue = "UsrPhDic",
                                      .sendCodes = SendCodes::yes,
                                      .keyboardMethodIsByte = true,
                                      .listsAllVocs = true};

struct PhoneticEngine {
    PhoneticBase tables;
    WindowsBase kernel{phoneticTraits, tables};
    keyboardMap keyboard;
    std::string standardKbMapFile;

    bool setKeyboardMethod(short method) {
        const bool known = keyboard.setKeyboardMethod(method, standardKbMapFile, kernel.installFolder());
        kernel.userBase().setLayoutKeys(keyboard.keyString());
        return known;
    }
};

PhoneticEngine& phonetic() {
    static PhoneticEngine engine;
    return engine;
}

const PhoneticCentre& centre() {
    return phonetic().tables.codes();
}

short insertSyllables(Line& line, std::vector<UnitCode> codes, std::string_view keys) {
    const auto showsNothing = [](UnitCode code) { return !centre().characterOf(code); };
    if (codes.empty() || std::ranges::any_of(codes, showsNothing))
        return 0;
    codes.resize(std::min<std::size_t>(codes.size(), maxUnitCodes));
    std::ranges::sort(codes);
    return valueOf(line.insert(std::move(codes), keys));
}

short insertPlainCharacter(Line& line, Big5Char character) {
    return line.insBig5(character) ? valueOf(character) : 0;
}

void alterSpWord(Line& line, int cycle) {
    const analysisUnit* focus = line.focusCharacter();
    if (!focus)
        return;
    // The round goes on from the character shown, wherever the cursor stands, so that each press
    // changes it; one that the conversion took from further down the list goes back to the first.
    const Big5Char present = focus->fixed ? focus->fixed : focus->character;
    const Big5Char next = centre().IcodeToNextBig5(focus->chosenCode(), present, cycle);
    if (next)
        line.stabilize(next.text());
}

} // namespace

WindowsBase& kernel() {
    return phonetic().kernel;
}

KAVEL_EXPORT short KAVEL_CALL(customizeKavelBase)(const kernelConfigRec& config, char* messages) {
    return customizeBases(config, messages, [&] {
        if (config.standardKbMapFile[0])
            phonetic().standardKbMapFile = textInField(config.standardKbMapFile, enginePathSize);
        phonetic().setKeyboardMethod(config.keyboardMethod);
    });
}

KAVEL_EXPORT short KAVEL_CALL(getKavelKernelInfo)(short handle, kavelKernelInfo& info) {
    guarded([&] { info.keyboardMethod = static_cast<short>(phonetic().keyboard.method()); });
    return describeLine(handle, info);
}

KAVEL_EXPORT short KAVEL_CALL(insertIcode11)(short handle, const short* codes, short count) {
    return onLineOrZero(handle, [&](Line& line) {
        // No list is an empty one.
        const short given = codes ? std::max<short>(count, 0) : 0;
        return insertSyllables(line, {codes, codes + given}, "");
    });
}

KAVEL_EXPORT short KAVEL_CALL(insertIcode11Candidate)(short handle, const B5CAND* candidate, short) {
    return onLineOrZero(handle, [&](Line& line) -> short {
        if (!candidate)
            return 0;
        const std::string_view keys = keysOf(*candidate);
        const UnitCode first = candidate->entries[0].value;
        const UnitCode second = candidate->entries[1].value;
        if (keys.empty() && second == 0)
            return insertPlainCharacter(line, characterFrom(first));
        return insertSyllables(line, {keys.empty() ? second : first}, keys);
    });
}

KAVEL_EXPORT short KAVEL_CALL(insertBcode)(short handle, const B5CAND* candidate, short) {
    return onLineOrZero(handle, [&](Line& line) -> short {
        if (!candidate)
            return 0;
        const Big5Char character = characterFrom(candidate->entries[0].value);
        const std::vector<Icode11> readings = centre().big5ToIcodes(character);
        if (keysOf(*candidate).empty() || readings.empty())
            return insertPlainCharacter(line, character);
        return insertSyllables(line, {readings.front()}, keysOf(*candidate));
    });
}

KAVEL_EXPORT short KAVEL_CALL(setKavelCyclicChar)(short handle, const unsigned short*, short cycle) {
    return onLine(handle, [&](Line& line) { alterSpWord(line, cycle); });
}

KAVEL_EXPORT char* KAVEL_CALL(getMarkLine)(short handle, short mode, char* text, char* lengths, char* classes,
                                           short* codes, char* marks) {
    const short result = onLine(handle, [&](Line& line) {
        writeBatchResult(line, mode, text, lengths, reinterpret_cast<unsigned char*>(classes), codes);
        writeText(line.display().marks, marks);
    });
    return result == status::ok ? marks : nullptr;
}

KAVEL_EXPORT short KAVEL_CALL(isIcode11)(short code) {
    return onKernelOr(false, [&] { return centre().isIcode11(code); });
}

KAVEL_EXPORT short KAVEL_CALL(isSymbolIcode11)(short code) {
    return onKernelOr(false, [&] { return centre().isSymbolCcode(code); });
}

KAVEL_EXPORT short KAVEL_CALL(symbolToIcode11)(short key) {
    return onKernelOr(noIcode, [&] { return centre().symbolToIcode11(static_cast<char>(key)); });
}

KAVEL_EXPORT short KAVEL_CALL(Icode11to14)(short code) {
    return onKernelOr<short>(0, [&] { return centre().Icode11to14(code).value; });
}

KAVEL_EXPORT short KAVEL_CALL(Icode14to11)(short pcode) {
    return onKernelOr(noIcode, [&] { return centre().Icode14to11({static_cast<std::uint16_t>(pcode)}); });
}

KAVEL_EXPORT char* KAVEL_CALL(Icode2strz11)(short code, char* out) {
    return onKernelOr<char*>(nullptr, [&] { return writeCodeText(centre().Icode2strz11(code), out); });
}

KAVEL_EXPORT short KAVEL_CALL(IcodeToBig5s)(short* out, short code, short start, short max) {
    return onKernelOr<short>(0, [&] { return copyValues(centre().IcodeToBig5s(code, start, max), out); });
}

KAVEL_EXPORT short KAVEL_CALL(IcodeToNextBig5)(short code, short big5, short limit) {
    return onKernelOr<short>(
        0, [&] { return valueOf(centre().IcodeToNextBig5(code, characterFrom(big5), limit)); });
}

KAVEL_EXPORT short KAVEL_CALL(big5ToIcodes)(short* out, unsigned short big5) {
    return onKernelOr<short>(0, [&] { return copyValues(centre().big5ToIcodes(characterFrom(big5)), out); });
}

KAVEL_EXPORT short KAVEL_CALL(getIcodeGestures)(short* codes) {
    return onKernelOr(status::unavailable, [&] {
        if (!codes)
            return short{0};
        return copyValues(centre().getIcodeGestures({static_cast<std::uint16_t>(codes[0])}), codes);
    });
}

KAVEL_EXPORT int KAVEL_CALL(setKeyboardMethod)(short method, const char* kbMapFile) {
    return guarded(status::failed, [&] {
        if (kbMapFile)
            phonetic().standardKbMapFile = kbMapFile;
        return doneIf(phonetic().setKeyboardMethod(method));
    });
}

KAVEL_EXPORT void KAVEL_CALL(setPinyinMethod)(short on) {
    guarded([&] { phonetic().keyboard.setPinyinMethod(on != 0); });
}

KAVEL_EXPORT char* KAVEL_CALL(getHeadPhonKeyString)(char* out) {
    return guarded(nullptr, [&] { return filled(out, headKeyStringSize, phonetic().keyboard.keyString()); });
}

KAVEL_EXPORT short KAVEL_CALL(getSelectKeyIndex)(short i) {
    return guarded(0, [&] { return keyAt(i, phonetic().keyboard.selectionKeys()); });
}

KAVEL_EXPORT short KAVEL_CALL(isFullKeyString)(const char* keys, short position) {
    return guarded(false, [&] { return phonetic().keyboard.isFullKeyString(orEmpty(keys), position); });
}

KAVEL_EXPORT char* KAVEL_CALL(keyToFullStrz)(const char* keys, char* out) {
    return guarded(nullptr, [&] {
        return copyText(phonetic().keyboard.keyToFullStrz(orEmpty(keys)), out, fullKeyTextSize) > 0 ? out
                                                                                                    : nullptr;
    });
}

} // namespace kavel::engine
