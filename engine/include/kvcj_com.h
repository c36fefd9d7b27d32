// The shape-code engine as a COM class, "KavelCJ32". Each method is the export of the same name.
#pragma once

#include "engine/include/com.h"
#include "engine/include/kvcj.h"

// In the order of their slots.
// clang-format off
#define KVCJ_METHODS(METHOD) \
    METHOD(getAuTotal) METHOD(getBig5Freq) METHOD(getReleaseBuf) METHOD(setRealTimeMode) \
    METHOD(getCurrStrokes) METHOD(getFocusDispBig5) METHOD(kavelGetAllVocs) \
    METHOD(updateKavelFocusStrokes) METHOD(updateKavelGuessStrokes) METHOD(updateKavelStrokes) \
    METHOD(isKavelInputHandle) METHOD(big5ToIcodes) METHOD(adjustKavelBufSize) METHOD(clearBuffer) \
    METHOD(delKavelCursor) METHOD(dupKavelCursor) METHOD(backDelKavelCursor) METHOD(addKavelCustVoc) \
    METHOD(delKavelCustVoc) METHOD(existKavelMainVoc) METHOD(existKavelVoc) METHOD(getCustIndexedVoc) \
    METHOD(getCustBaseName) METHOD(getCustIndex) METHOD(getFocusDispChar) METHOD(getFocusIcode11) \
    METHOD(getFocusVocs) METHOD(getCursorVocs) METHOD(getKavelBufRest) METHOD(getKavelBufToCursor) \
    METHOD(getKavelBufWhole) METHOD(getKavelDir) METHOD(getKavelKernelInfo) METHOD(getKavelVocAhead) \
    METHOD(getSelectKeyIndex) METHOD(kavelPosFromLeftMost) METHOD(kavelPosFromRightMost) \
    METHOD(insertBig5) METHOD(insertAscii) METHOD(insertString) METHOD(insertBcode) \
    METHOD(insertIcode11) METHOD(isKavelKernelReady) METHOD(isIcode11) METHOD(isSymbolIcode11) \
    METHOD(isKavelBufEmpty) METHOD(isInputLineDirty) METHOD(isKavelNumberPreceding) \
    METHOD(isFullKeyString) METHOD(keyToFullStrz) METHOD(moveKavelBufToQue) METHOD(moveKavelCursorEnd) \
    METHOD(moveKavelCursorHome) METHOD(moveKavelCursor) METHOD(locateKavelCursor) METHOD(Icode11to14) \
    METHOD(Icode14to11) METHOD(Icode2strz11) METHOD(IcodeToBig5s) METHOD(IcodeToNextBig5) \
    METHOD(regetKavelLink) METHOD(setKavelCyclicChar) METHOD(stableInsertFocus) \
    METHOD(stableInsertFocusArr) METHOD(stableModifyFocus) METHOD(stabilizeKavelVoc) \
    METHOD(stabilizeKavelBreakVoc) METHOD(stabilizeKavelVocNoLearn) METHOD(symbolToIcode11) \
    METHOD(toggleKavelDisconnect) METHOD(updateKavelBuffer) METHOD(chooseKavelEnv) \
    METHOD(deChooseKavelEnv) METHOD(getKavelEnvAssign) METHOD(getKavelEnvName) METHOD(isKavelEnvChosen) \
    METHOD(getIndexedShortHand) METHOD(getShortHandIndex) METHOD(saveHeuristic) METHOD(setLearning) \
    METHOD(dumpCustomBase) METHOD(dumpHeurBase) METHOD(getBatchResult) METHOD(traceBatchVoc) \
    METHOD(loadUddPhrase) METHOD(customizeKavelBase) METHOD(getDefaultKernelConfig) \
    METHOD(getKernelConfig) METHOD(getKernelConfigFromChain) METHOD(openKavelInputLine) \
    METHOD(closeKavelInputLine) METHOD(str2Icode)
// clang-format on

namespace kavel {

inline constexpr CLSID CLSID_kvcjComponent = {
    0x0816BA80, 0x2781, 0x47E0, {0x9B, 0xC9, 0xD8, 0xE0, 0x08, 0xAD, 0x42, 0x8B}};
inline constexpr IID IID_kvcjInterface = {
    0xA188D2D9, 0x41D2, 0x4970, {0xB0, 0x62, 0xD8, 0x7D, 0x44, 0xF9, 0x2E, 0x04}};

// Three methods have no export behind them, because this engine has no syllables.
inline short KAVEL_STDCALL KVCJ_insertIcode11(short, const B5CAND*, short) {
    return 0;
}
inline short KAVEL_STDCALL KVCJ_Icode11to14(short code) {
    return code;
}
inline short KAVEL_STDCALL KVCJ_Icode14to11(short code) {
    return code;
}

struct kvcjMethods : UnknownMethods {
#define KAVEL_SLOT(name) ComMethod<decltype(KVCJ_##name)> name;
    KVCJ_METHODS(KAVEL_SLOT)
#undef KAVEL_SLOT
};

using kvcjInterface = ComInterface<kvcjMethods>;

} // namespace kavel
