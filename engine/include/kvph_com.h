// The phonetic engine as a COM class, "KavelPh32". Each method is the export of the same name.
#pragma once

#include "engine/include/com.h"
#include "engine/include/kvph.h"

// In the order of their slots.
// clang-format off
#define KVPH_METHODS(METHOD) \
    METHOD(getAuTotal) METHOD(getReleaseBuf) METHOD(setRealTimeMode) METHOD(getCurrStrokes) \
    METHOD(getFocusDispBig5) METHOD(kavelGetAllVocs) METHOD(updateKavelFocusStrokes) \
    METHOD(updateKavelGuessStrokes) METHOD(updateKavelStrokes) METHOD(isKavelInputHandle) \
    METHOD(big5ToIcodes) METHOD(adjustKavelBufSize) METHOD(clearBuffer) METHOD(delKavelCursor) \
    METHOD(dupKavelCursor) METHOD(backDelKavelCursor) METHOD(addKavelCustVoc) METHOD(delKavelCustVoc) \
    METHOD(existKavelMainVoc) METHOD(existKavelVoc) METHOD(getCustIndexedVoc) METHOD(getCustBaseName) \
    METHOD(getCustIndex) METHOD(getFocusDispChar) METHOD(getFocusIcode11) METHOD(getFocusVocs) \
    METHOD(getCursorVocs) METHOD(getKavelBufRest) METHOD(getKavelBufToCursor) METHOD(getKavelBufWhole) \
    METHOD(getKavelDir) METHOD(getKavelKernelInfo) METHOD(getKavelVocAhead) METHOD(getHeadPhonKeyString) \
    METHOD(getIcodeGestures) METHOD(getSelectKeyIndex) METHOD(kavelPosFromLeftMost) \
    METHOD(kavelPosFromRightMost) METHOD(insertAscii) METHOD(insertBig5) METHOD(insertString) \
    METHOD(insertBcode) METHOD(insertIcode11) METHOD(insertIcode11Candidate) METHOD(isKavelKernelReady) \
    METHOD(isIcode11) METHOD(isSymbolIcode11) METHOD(isKavelBufEmpty) METHOD(isInputLineDirty) \
    METHOD(isKavelNumberPreceding) METHOD(isFullKeyString) METHOD(keyToFullStrz) \
    METHOD(moveKavelBufToQue) METHOD(moveKavelCursor) METHOD(moveKavelCursorEnd) \
    METHOD(moveKavelCursorHome) METHOD(locateKavelCursor) METHOD(Icode11to14) METHOD(Icode14to11) \
    METHOD(Icode2strz11) METHOD(IcodeToBig5s) METHOD(IcodeToNextBig5) METHOD(regetKavelLink) \
    METHOD(setKavelCyclicChar) METHOD(setPinyinMethod) METHOD(setKeyboardMethod) \
    METHOD(stableInsertFocus) METHOD(stableInsertFocusArr) METHOD(stableModifyFocus) \
    METHOD(stabilizeKavelVoc) METHOD(stabilizeKavelBreakVoc) METHOD(stabilizeKavelVocNoLearn) \
    METHOD(symbolToIcode11) METHOD(toggleKavelDisconnect) METHOD(updateKavelBuffer) \
    METHOD(chooseKavelEnv) METHOD(deChooseKavelEnv) METHOD(getKavelEnvAssign) METHOD(getKavelEnvName) \
    METHOD(isKavelEnvChosen) METHOD(getIndexedShortHand) METHOD(getShortHandIndex) METHOD(saveHeuristic) \
    METHOD(setLearning) METHOD(dumpCustomBase) METHOD(dumpHeurBase) METHOD(getBatchResult) \
    METHOD(traceBatchVoc) METHOD(loadUddPhrase) METHOD(customizeKavelBase) \
    METHOD(getDefaultKernelConfig) METHOD(getKernelConfig) METHOD(getKernelConfigFromChain) \
    METHOD(openKavelInputLine) METHOD(closeKavelInputLine)
// clang-format on

namespace kavel {

inline constexpr CLSID CLSID_kvphComponent = {
    0x6D3F52A4, 0x91C7, 0x4B0E, {0x8A, 0x35, 0x2E, 0xC1, 0x7B, 0x60, 0xD9, 0x14}};
inline constexpr IID IID_kvphInterface = {
    0xB48E07D1, 0x5A62, 0x4F93, {0xA7, 0x0C, 0x93, 0x4D, 0xE8, 0x21, 0x6F, 0x5B}};

struct kvphMethods : UnknownMethods {
#define KAVEL_SLOT(name) ComMethod<decltype(KVPH_##name)> name;
    KVPH_METHODS(KAVEL_SLOT)
#undef KAVEL_SLOT
};

using kvphInterface = ComInterface<kvphMethods>;

} // namespace kavel
