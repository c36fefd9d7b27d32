// Both conversion engines in one process, through their exports.
#include "support/text/zhuyin_keys.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/scenarios/engine_lines.h"

#include <cstring>
#include <optional>

using namespace kavel;
using namespace kavel::test;

namespace {

struct Collector final : kavelApBase {
    std::string text;
    std::vector<short> codes;

    int sendKey(short value, short code, short last) override {
        text += last ? '/' : static_cast<char>(value);
        codes.push_back(code);
        return 1;
    }
    void shareCpuTime() override {}
};

std::string textOf(short character) {
    return Big5Char::fromMemoryOrder(character).text();
}

} // namespace

TEST_CASE("both engines convert side by side, and release their text in their own ways") {
    Collector fromPhonetic;
    Collector fromShape;
    const PhoneticLine phonetic("", &fromPhonetic);
    const ShapeLine shape("", &fromShape);
    CHECK(phonetic.convert("ㄐㄧㄣ ㄊㄧㄢ ㄊㄧㄢ ㄑㄧˋ ㄏㄣˇ ㄏㄠˇ #>") == "今天天氣很好。");
    // 日 and 曰 share a code, and so do 己 and 已.
    CHECK(shape.convert({"hbu", "su"}) == "自己");
    CHECK(shape.convert({"su", "vfmvm"}) == "已經");

    KVPH_insertString(phonetic, "ok", 2);
    KVPH_moveKavelBufToQue(phonetic);
    KVCJ_moveKavelBufToQue(shape);
    CHECK(fromPhonetic.text == "今天天氣很好。ok/");
    CHECK(fromPhonetic.codes.front() == syllableCodes("ㄐㄧㄣ").front());
    CHECK(fromShape.text == "已經/");
    CHECK(fromShape.codes == std::vector<short>(5, 0));

    char released[releaseBufferSize];
    CHECK(KVCJ_setRealTimeMode(shape, realTimeOff) == realTimeOff);
    CHECK(KVCJ_setRealTimeMode(shape, 0) == 0);
    CHECK(KVCJ_adjustKavelBufSize(shape, 2) == status::ok);
    REQUIRE(KVCJ_getReleaseBuf(shape, released) == 1);
    CHECK(released == std::string("已經"));
    CHECK(KVCJ_isKavelBufEmpty(shape));
}

TEST_CASE("every ideograph can be typed, by a reading and by its Cangjie code") {
    const PhoneticLine phonetic;
    const ShapeLine shape;
    const auto offers = [](auto& big5ToIcodes, auto& IcodeToBig5s, Big5Char character) {
        short codes[maxReadings];
        short characters[1000];
        if (big5ToIcodes(codes, character.memoryOrder()) == 0)
            return false;
        const short count = IcodeToBig5s(characters, codes[0], 0, std::size(characters));
        return std::count(characters, characters + count, valueOf(character)) == 1;
    };
    std::string withoutReading;
    std::string withoutShape;
    for (int ordinal = 0; ordinal < Big5Char::ordinalCount; ++ordinal) {
        const Big5Char character = Big5Char::fromOrdinal(ordinal);
        if (character.isIdeograph() && !offers(KVPH_big5ToIcodes, KVPH_IcodeToBig5s, character))
            withoutReading += character.text();
        if (character.isIdeograph() && !offers(KVCJ_big5ToIcodes, KVCJ_IcodeToBig5s, character))
            withoutShape += character.text();
    }
    CHECK(withoutReading == "");
    CHECK(withoutShape == "");
}

namespace {

// Room for whatever a call writes.
struct Scratch {
    char text[releaseBufferSize];
    char marks[releaseBufferSize];
    char lengths[releaseBufferSize];
    unsigned char classes[releaseBufferSize];
    short codes[releaseBufferSize];
    unsigned short characters[releaseBufferSize];
    allVocs all[maxListedWords];
    B5CAND candidate;
    short code;
    kavelKernelInfo info;
};
Scratch scratch;

struct LineCall {
    const char* name;
    int (*call)(short line);
    short onBadHandle;
};

// Every call of an engine that takes a line, and what it answers when the line is not open.
#define LINE_CALLS(P)                                                                                        \
    {"setLearning", [](short h) -> int { return P##setLearning(h, 1); }, status::badHandle},                 \
        {"setRealTimeMode", [](short h) -> int { return P##setRealTimeMode(h, 0); }, status::badHandle},     \
        {"adjustKavelBufSize", [](short h) -> int { return P##adjustKavelBufSize(h, 10); }, status::failed}, \
        {"chooseKavelEnv", [](short h) -> int { return P##chooseKavelEnv(h, 1); }, status::failed},          \
        {"deChooseKavelEnv", [](short h) -> int { return P##deChooseKavelEnv(h, 1); }, status::failed},      \
        {"isKavelEnvChosen", [](short h) -> int { return P##isKavelEnvChosen(h, 1); }, 0},                   \
        {"insertAscii", [](short h) -> int { return P##insertAscii(h, 'a'); }, status::badHandle},           \
        {"insertBig5", [](short h) -> int { return P##insertBig5(h, "一"_b5.memoryOrder()); },               \
         status::badHandle},                                                                                 \
        {"insertString", [](short h) -> int { return P##insertString(h, "a", 1); }, status::badHandle},      \
        {"insertBcode", [](short h) -> int { return P##insertBcode(h, &scratch.candidate, 1); },             \
         status::badHandle},                                                                                 \
        {"delKavelCursor", [](short h) -> int { return P##delKavelCursor(h); }, status::badHandle},          \
        {"backDelKavelCursor", [](short h) -> int { return P##backDelKavelCursor(h); }, status::badHandle},  \
        {"dupKavelCursor", [](short h) -> int { return P##dupKavelCursor(h); }, status::badHandle},          \
        {"clearBuffer", [](short h) -> int { return P##clearBuffer(h); }, status::badHandle},                \
        {"toggleKavelDisconnect", [](short h) -> int { return P##toggleKavelDisconnect(h); },                \
         status::badHandle},                                                                                 \
        {"regetKavelLink", [](short h) -> int { return P##regetKavelLink(h, 0); }, status::badHandle},       \
        {"updateKavelBuffer", [](short h) -> int { return P##updateKavelBuffer(h); }, status::badHandle},    \
        {"moveKavelCursor", [](short h) -> int { return P##moveKavelCursor(h, 1); }, status::badHandle},     \
        {"moveKavelCursorHome", [](short h) -> int { return P##moveKavelCursorHome(h); },                    \
         status::badHandle},                                                                                 \
        {"moveKavelCursorEnd", [](short h) -> int { return P##moveKavelCursorEnd(h); }, status::badHandle},  \
        {"locateKavelCursor", [](short h) -> int { return P##locateKavelCursor(h, 0); }, status::badHandle}, \
        {"stableInsertFocus", [](short h) -> int { return P##stableInsertFocus(h, 0, 0); },                  \
         status::badHandle},                                                                                 \
        {"stableInsertFocusArr",                                                                             \
         [](short h) -> int { return P##stableInsertFocusArr(h, scratch.codes, ""); }, status::badHandle},   \
        {"stableModifyFocus", [](short h) -> int { return P##stableModifyFocus(h, 0, 0); },                  \
         status::badHandle},                                                                                 \
        {"stabilizeKavelVoc", [](short h) -> int { return P##stabilizeKavelVoc(h, "一"); },                  \
         status::badHandle},                                                                                 \
        {"stabilizeKavelBreakVoc", [](short h) -> int { return P##stabilizeKavelBreakVoc(h, "一"); },        \
         status::badHandle},                                                                                 \
        {"stabilizeKavelVocNoLearn", [](short h) -> int { return P##stabilizeKavelVocNoLearn(h, "一"); },    \
         status::badHandle},                                                                                 \
        {"updateKavelStrokes", [](short h) -> int { return P##updateKavelStrokes(h, 0, "a"); },              \
         status::badHandle},                                                                                 \
        {"updateKavelFocusStrokes", [](short h) -> int { return P##updateKavelFocusStrokes(h, "a"); },       \
         status::badHandle},                                                                                 \
        {"updateKavelGuessStrokes", [](short h) -> int { return P##updateKavelGuessStrokes(h, "a"); },       \
         status::badHandle},                                                                                 \
        {"getCurrStrokes", [](short h) -> int { return P##getCurrStrokes(h, scratch.text); },                \
         status::badHandle},                                                                                 \
        {"moveKavelBufToQue", [](short h) -> int { return P##moveKavelBufToQue(h); }, status::badHandle},    \
        {"getReleaseBuf", [](short h) -> int { return P##getReleaseBuf(h, scratch.text); },                  \
         status::badHandle},                                                                                 \
        {"getAuTotal", [](short h) -> int { return P##getAuTotal(h); }, status::badHandle},                  \
        {"kavelPosFromLeftMost", [](short h) -> int { return P##kavelPosFromLeftMost(h); },                  \
         status::badHandle},                                                                                 \
        {"kavelPosFromRightMost", [](short h) -> int { return P##kavelPosFromRightMost(h); },                \
         status::badHandle},                                                                                 \
        {"isKavelBufEmpty", [](short h) -> int { return P##isKavelBufEmpty(h); }, 0},                        \
        {"isInputLineDirty", [](short h) -> int { return P##isInputLineDirty(h); }, 0},                      \
        {"isKavelNumberPreceding", [](short h) -> int { return P##isKavelNumberPreceding(h); },              \
         status::badHandle},                                                                                 \
        {"getKavelBufWhole",                                                                                 \
         [](short h) -> int { return P##getKavelBufWhole(h, scratch.text, scratch.marks); },                 \
         status::badHandle},                                                                                 \
        {"getKavelBufToCursor",                                                                              \
         [](short h) -> int { return P##getKavelBufToCursor(h, scratch.text, scratch.marks); },              \
         status::badHandle},                                                                                 \
        {"getKavelBufRest",                                                                                  \
         [](short h) -> int { return P##getKavelBufRest(h, scratch.text, scratch.marks, scratch.code); },    \
         status::badHandle},                                                                                 \
        {"getFocusDispChar", [](short h) -> int { return P##getFocusDispChar(h, scratch.text); },            \
         status::badHandle},                                                                                 \
        {"getFocusDispBig5", [](short h) -> int { return P##getFocusDispBig5(h, scratch.text); },            \
         status::badHandle},                                                                                 \
        {"getFocusIcode11", [](short h) -> int { return P##getFocusIcode11(h); }, status::badHandle},        \
        {"getFocusVocs",                                                                                     \
         [](short h) -> int { return P##getFocusVocs(h, scratch.code, scratch.text, scratch.marks); },       \
         status::badHandle},                                                                                 \
        {"getCursorVocs",                                                                                    \
         [](short h) -> int { return P##getCursorVocs(h, scratch.code, scratch.text, scratch.marks); },      \
         status::badHandle},                                                                                 \
        {"getKavelVocAhead",                                                                                 \
         [](short h) -> int {                                                                                \
             return P##getKavelVocAhead(h, scratch.codes, scratch.text, 1, scratch.code);                    \
         },                                                                                                  \
         status::badHandle},                                                                                 \
        {"kavelGetAllVocs", [](short h) -> int { return P##kavelGetAllVocs(h, scratch.all, 1); },            \
         status::badHandle},                                                                                 \
        {"getBatchResult",                                                                                   \
         [](short h) -> int {                                                                                \
             return P##getBatchResult(h, 0, scratch.text, scratch.lengths, scratch.classes, scratch.codes);  \
         },                                                                                                  \
         status::badHandle},                                                                                 \
        {"traceBatchVoc", [](short h) -> int { return P##traceBatchVoc(h, scratch.text, 100, 0, -1); }, 0},  \
        {"getKavelKernelInfo", [](short h) -> int { return P##getKavelKernelInfo(h, scratch.info); },        \
         status::badHandle},                                                                                 \
        {"isKavelInputHandle", [](short h) -> int { return P##isKavelInputHandle(h); }, 0}, {                \
        "closeKavelInputLine", [](short h) -> int { return P##closeKavelInputLine(h); }, status::badHandle   \
    }

} // namespace

TEST_CASE("a line that is not open is refused by every call on a line, in both engines") {
    const std::vector<LineCall> phoneticCalls = {
        LINE_CALLS(KVPH_),
        {"insertIcode11", [](short h) -> int { return KVPH_insertIcode11(h, scratch.codes, 1); },
         status::badHandle},
        {"insertIcode11Candidate",
         [](short h) -> int { return KVPH_insertIcode11Candidate(h, &scratch.candidate, 1); },
         status::badHandle},
        {"setKavelCyclicChar", [](short h) -> int { return KVPH_setKavelCyclicChar(h, nullptr, 3); },
         status::badHandle},
    };
    const std::vector<LineCall> shapeCalls = {
        LINE_CALLS(KVCJ_),
        {"getBig5Freq", [](short h) -> int { return KVCJ_getBig5Freq(h, "一"_b5.memoryOrder()); },
         status::badHandle},
        {"setKavelCyclicChar", [](short h) -> int { return KVCJ_setKavelCyclicChar(h, scratch.characters); },
         status::badHandle},
    };
    const PhoneticLine phonetic;
    const ShapeLine shape;
    // The line below another that stays open, so that its slot stays in the table.
    kernelConfigRec config;
    char messages[engineMessageSize];
    short closedPhonetic = 0;
    short closedShape = 0;
    KVPH_getDefaultKernelConfig(config);
    REQUIRE(KVPH_openKavelInputLine(config, closedPhonetic, messages, nullptr) == status::ok);
    const PhoneticLine abovePhonetic;
    KVCJ_getDefaultKernelConfig(config);
    REQUIRE(KVCJ_openKavelInputLine(config, closedShape, messages, nullptr) == status::ok);
    const ShapeLine aboveShape;
    KVPH_closeKavelInputLine(closedPhonetic);
    KVCJ_closeKavelInputLine(closedShape);

    for (const auto& [calls, closed] :
         {std::pair(&phoneticCalls, closedPhonetic), std::pair(&shapeCalls, closedShape)}) {
        for (const short bad : {short{8}, short{-1}, short{100}, closed}) {
            for (const LineCall& line : *calls) {
                CAPTURE(line.name);
                CAPTURE(bad);
                scratch = {};
                CHECK(static_cast<short>(line.call(bad)) == line.onBadHandle);
            }
        }
    }
    CHECK(KVPH_getMarkLine(8, 0, scratch.text, scratch.lengths, nullptr, nullptr, scratch.marks) == nullptr);
    CHECK(phonetic.text().empty());
    CHECK(shape.text().empty());
}

// Every call of an engine that takes a text, given none, on a line that shows `shown` and with the code
// of a character that can be typed.
#define CHECK_NULL_TEXTS(P, line, code, shown)                                                               \
    do {                                                                                                     \
        char out[fullKeyTextSize] = "x";                                                                     \
        contPhrZone zones[defaultMaxZones];                                                                  \
        short zoneCount = 0;                                                                                 \
        CHECK(P##updateKavelFocusStrokes(line, nullptr) == status::ok);                                      \
        CHECK(P##updateKavelStrokes(line, 0, nullptr) == status::ok);                                        \
        CHECK(P##updateKavelGuessStrokes(line, nullptr) == status::ok);                                      \
        CHECK(P##getCurrStrokes(line, out) == status::ok);                                                   \
        CHECK(out == std::string());                                                                         \
        CHECK(P##insertString(line, nullptr, 4) == status::ok);                                              \
        CHECK(P##stableInsertFocusArr(line, &code, nullptr) == status::ok);                                  \
        CHECK(P##stabilizeKavelVoc(line, nullptr) == status::ok);                                            \
        CHECK(P##stabilizeKavelBreakVoc(line, nullptr) == status::ok);                                       \
        CHECK(P##stabilizeKavelVocNoLearn(line, nullptr) == status::ok);                                     \
        CHECK(P##addKavelCustVoc(&code, nullptr, 1, userVocKind) == status::wordNotAdded);                   \
        CHECK(P##delKavelCustVoc(&code, nullptr, 1, userVocKind) == status::noSuchKey);                      \
        CHECK(P##existKavelMainVoc(&code, nullptr, 1) == 0);                                                 \
        CHECK(P##existKavelVoc(&code, nullptr, 1) == 0);                                                     \
        CHECK(P##getShortHandIndex(nullptr, zones, zoneCount, 0) >= 0);                                      \
        CHECK(P##dumpCustomBase(nullptr) == status::failed);                                                 \
        CHECK(P##dumpHeurBase(nullptr) == status::failed);                                                   \
        CHECK(P##loadUddPhrase(nullptr) == status::failed);                                                  \
        CHECK(P##isFullKeyString(nullptr, 1) == 0);                                                          \
        const char* const keys = P##keyToFullStrz(nullptr, out);                                             \
        CHECK((!keys || !*keys));                                                                            \
        CHECK(line.text() == shown);                                                                         \
    } while (false)

// Every call of an engine that takes a list or fills a buffer, given none, on a line that shows the one
// character `shown`: a list is an empty one, and nothing is written.
#define CHECK_NULL_BUFFERS(P, line, shown)                                                                   \
    do {                                                                                                     \
        const short code = P##getFocusIcode11(line);                                                         \
        const short big5 = valueOf(Big5Char::at(shown));                                                     \
        short answer = 0;                                                                                    \
        kernelConfigRec config;                                                                              \
        P##getDefaultKernelConfig(config);                                                                   \
        short other = -1;                                                                                    \
        CHECK(P##openKavelInputLine(config, other, nullptr, nullptr) == status::ok);                         \
        CHECK(P##customizeKavelBase(config, nullptr) >= 0);                                                  \
        CHECK(P##closeKavelInputLine(other) == status::ok);                                                  \
        CHECK(P##getKavelDir(nullptr) == nullptr);                                                           \
        CHECK(P##getCustBaseName(nullptr) == nullptr);                                                       \
        CHECK(P##insertBcode(line, nullptr, 1) == 0);                                                        \
        CHECK(P##getCurrStrokes(line, nullptr) == status::ok);                                               \
        CHECK(P##getReleaseBuf(line, nullptr) == 0);                                                         \
        CHECK(P##getKavelBufWhole(line, nullptr, nullptr) == 2);                                             \
        CHECK(P##getKavelBufToCursor(line, nullptr, nullptr) == 2);                                          \
        CHECK(P##getKavelBufRest(line, nullptr, nullptr, answer) == 0);                                      \
        CHECK(P##getFocusDispChar(line, nullptr) == 2);                                                      \
        CHECK(P##getFocusDispBig5(line, nullptr) == 2);                                                      \
        CHECK(P##getFocusVocs(line, answer, nullptr, nullptr) >= 0);                                         \
        CHECK(P##getCursorVocs(line, answer, nullptr, nullptr) >= 0);                                        \
        CHECK(P##getKavelVocAhead(line, nullptr, nullptr, 1, answer) >= 0);                                  \
        CHECK(P##kavelGetAllVocs(line, nullptr, maxListedWords) == 0);                                       \
        CHECK(P##getBatchResult(line, 0, nullptr, nullptr, nullptr, nullptr) == 1);                          \
        CHECK(P##traceBatchVoc(line, nullptr, releaseBufferSize, 0, -1) == 0);                               \
        CHECK(P##getCustIndex(nullptr) >= 0);                                                                \
        CHECK(P##getCustIndexedVoc(0, 0, nullptr, nullptr) != status::unavailable);                          \
        CHECK(P##getShortHandIndex("*", nullptr, answer, 0) >= 0);                                           \
        CHECK(P##getIndexedShortHand(0, nullptr, nullptr, maxVocLength, 0) >= status::failed);               \
        CHECK(P##big5ToIcodes(nullptr, big5) >= 1);                                                          \
        P##big5ToIcodes(&answer, big5);                                                                      \
        CHECK(P##IcodeToBig5s(nullptr, answer, 0, 1) == 1);                                                  \
        CHECK(P##keyToFullStrz("a", nullptr) == nullptr);                                                    \
        CHECK(P##existKavelMainVoc(nullptr, shown, 1) == P##existKavelMainVoc(&code, shown, 1) * shapeOnly); \
        CHECK(P##existKavelVoc(nullptr, shown, 1) == P##existKavelVoc(&code, shown, 1) * shapeOnly);         \
        CHECK(P##delKavelCustVoc(nullptr, shown, 1, userVocKind) == status::noSuchKey);                      \
        CHECK(line.text() == shown);                                                                         \
    } while (false)

TEST_CASE("a null text is an empty one") {
    const PhoneticLine phonetic;
    const ShapeLine shape;
    CHECK(phonetic.convert("ㄕˋ") == "是");
    CHECK(shape.convert({"a"}) == "日");
    const short shi = syllableCodes("ㄕˋ").front();
    const short sun = valueOf("日"_b5);
    CHECK_NULL_TEXTS(KVPH_, phonetic, shi, "是");
    CHECK_NULL_TEXTS(KVCJ_, shape, sun, "日");
    CHECK(KVCJ_setKavelCyclicChar(shape, nullptr) == status::ok);
    CHECK(shape.text() == "日");

    // The shape-code engine takes a word's codes from its characters, and needs none.
    {
        constexpr bool shapeOnly = false;
        CHECK_NULL_BUFFERS(KVPH_, phonetic, "是");
    }
    {
        constexpr bool shapeOnly = true;
        CHECK_NULL_BUFFERS(KVCJ_, shape, "日");
    }
    CHECK(KVPH_insertIcode11(phonetic, nullptr, 1) == 0);
    CHECK(KVPH_insertIcode11Candidate(phonetic, nullptr, 0) == 0);
    CHECK(KVPH_addKavelCustVoc(nullptr, "是", 1, userVocKind) == status::wordNotAdded);
    CHECK(KVPH_getIcodeGestures(nullptr) == 0);
    CHECK(KVPH_getMarkLine(phonetic, 0, nullptr, nullptr, nullptr, nullptr, nullptr) == nullptr);
    CHECK(KVPH_getHeadPhonKeyString(nullptr) == nullptr);
    // Without codes, each character takes its own.
    CHECK(KVPH_stableInsertFocusArr(phonetic, nullptr, "是") == status::ok);
    CHECK(phonetic.text() == "是是");
    CHECK(KVCJ_stableInsertFocusArr(shape, nullptr, "日") == status::ok);
    CHECK(shape.text() == "日日");

    kernelConfigRec config;
    KVPH_getDefaultKernelConfig(config);
    CHECK(KVPH_getKernelConfig(nullptr, config) == status::ok);
    CHECK(config.chainedIni == std::string());
    CHECK(KVPH_setKeyboardMethod(0, nullptr) == status::ok);
    CHECK(KVCJ_str2Icode(nullptr) == noIcode);
}

TEST_CASE("there are eight lines, and a closed one gives its handle to the next") {
    kernelConfigRec config;
    KVPH_getDefaultKernelConfig(config);
    char messages[engineMessageSize];
    short line = -1;
    for (short expected = 0; expected < maxInputLines; ++expected) {
        CHECK(KVPH_openKavelInputLine(config, line, messages, nullptr) == status::ok);
        CHECK(line == expected);
    }
    CHECK(KVPH_openKavelInputLine(config, line, messages, nullptr) == status::badHandle);
    CHECK(messages == std::string("* 無法開啟新輸入行\n"));

    KVPH_closeKavelInputLine(3);
    for (const short bad : {3, 8, -1}) {
        kavelKernelInfo info{};
        CHECK(KVPH_getKavelKernelInfo(bad, info) == status::badHandle);
        CHECK(info.minorVersion == 256);
        CHECK(KVPH_insertAscii(bad, 'a') == status::badHandle);
        CHECK(KVPH_closeKavelInputLine(bad) == status::badHandle);
        CHECK(KVPH_moveKavelCursorEnd(bad) == status::badHandle);
        CHECK(KVPH_isKavelBufEmpty(bad) == 0);
    }
    config.flags = lineFlags::mainWords;
    CHECK(KVPH_openKavelInputLine(config, line, messages, nullptr) == status::ok);
    CHECK(line == 3);
    CHECK(KVPH_setLearning(line, -1) == lineFlags::learning);
    CHECK(KVPH_setLearning(line, 0) == 0);
    kavelKernelInfo info{};
    KVPH_getKavelKernelInfo(line, info);
    CHECK(info.flags == (lineFlags::mainWords | lineFlags::userWords));
    CHECK(info.maxLength == defaultLineLength);
    for (line = 0; line < maxInputLines; ++line)
        CHECK(KVPH_closeKavelInputLine(line) == status::ok);
}

TEST_CASE("the configuration is the defaults under a chain of INI files") {
    const PhoneticLine loaded;
    const TempFolder folder;
    const std::string first = getAppFullPath("PHTAB\\KAVEL.INI");
    writeText(first, "[kernel]\nQCycles=5\nKeyboardMethod=258\nKavel.ini=" + folder.path() + "\n");
    writeText(folder / "KAVEL.INI", "[kernel]\nToLearn=0\nKavel.ini=" + folder / "KAVEL.INI" + "\n");
    saveRegString("UsrPhDic", "D:\\MINE");

    kernelConfigRec config;
    CHECK(KVPH_getKernelConfigFromChain(config) == status::ok); // though the last file names itself
    CHECK(config.qCycles == 5);
    CHECK(config.keyboardMethod == 2);
    CHECK(config.flags == (lineFlags::mainWords | lineFlags::userWords));
    CHECK(config.userBase == std::string("D:\\MINE"));

    writeText(first, "[kernel]\nKeyboardMethod=258\nKavel.ini=C:\\nowhere\n");
    KVCJ_getDefaultKernelConfig(config);
    KVCJ_getKernelConfig(first.c_str(), config);
    CHECK(config.keyboardMethod == 258);
    CHECK(config.userBase == getAppFullPath("B5TAB\\USER"));
    CHECK(config.chainedIni == std::string());

    --config.size;
    CHECK(KVPH_getKernelConfigFromChain(config) == -1);
    CHECK(KVPH_getKernelConfig(first.c_str(), config) == -1);
    removeFile(first);
    userReg().delSz("UsrPhDic");
}

TEST_CASE("whatever a damaged INI file configures, a line opens and converts") {
    const PhoneticLine loaded;
    const TempFolder folder;
    const std::string path = folder / "KAVEL.INI";
    const std::string whole = "[kernel]\r\nQCycles=5\r\nKeyboardMethod=1\r\nToLearn=1\r\nKavel.ini=" + path +
                              "\r\nStandardKBMapFile=" + path +
                              "\r\nUserBaseDirectory=" + std::string(300, 'x');
    const short shi = syllableCodes("ㄕˋ").front();
    forEachDamagedCopy(asBytes(whole), [&](ByteView file) {
        writeText(path, asText(file));
        kernelConfigRec config;
        KVPH_getDefaultKernelConfig(config);
        REQUIRE(KVPH_getKernelConfig(path.c_str(), config) == status::ok);
        for (const char* field : {config.userBase, config.standardKbMapFile, config.chainedIni})
            REQUIRE(strnlen(field, enginePathSize) < enginePathSize);

        short line = 0;
        char messages[engineMessageSize];
        REQUIRE(KVPH_openKavelInputLine(config, line, messages, nullptr) == status::ok);
        CHECK(KVPH_insertIcode11(line, &shi, 1) == valueOf("是"_b5));
        KVPH_closeKavelInputLine(line);
    });
}

TEST_CASE("a candidate record goes in as a syllable or as plain text") {
    const PhoneticLine line;
    const auto insert = [&](auto& call, const char* keys, short first, short second = 0) {
        B5CAND candidate;
        copyText(keys, candidate.keys, strokesSize);
        candidate.entries[0].value = first;
        candidate.entries[1].value = second;
        return call(line, &candidate, 1);
    };
    const short shi = syllableCodes("ㄕˋ").front();
    CHECK(textOf(insert(KVPH_insertIcode11Candidate, "g4", shi)) == "是");
    char keys[strokesSize];
    KVPH_getCurrStrokes(line, keys);
    CHECK(keys == std::string("g4"));
    CHECK(insert(KVPH_insertIcode11Candidate, "g4", noIcode) == 0);

    insert(KVPH_insertIcode11Candidate, "", valueOf("士"_b5));
    CHECK(KVPH_getFocusIcode11(line) < 0);
    insert(KVPH_insertIcode11Candidate, "", valueOf("士"_b5), shi);
    CHECK(KVPH_getFocusIcode11(line) == shi);
    const Big5Char userDefined = Big5Char::fromNumber(0xFA40);
    insert(KVPH_insertBcode, "x", valueOf(userDefined));
    insert(KVPH_insertBcode, "g4", valueOf("士"_b5));
    KVPH_stableInsertFocus(line, noIcode, valueOf("貓"_b5));
    CHECK(line.text() == "是士是" + userDefined.text() + "是貓");
}

TEST_CASE("the character at the focus goes round its first few alternatives") {
    const PhoneticLine phonetic;
    KVPH_setLearning(phonetic, 0);
    phonetic.convert("ㄕˋ");
    short homophones[3];
    REQUIRE(KVPH_IcodeToBig5s(homophones, KVPH_getFocusIcode11(phonetic), 0, 3) == 3);
    REQUIRE(phonetic.text() == textOf(homophones[0]));
    // With the cursor behind the character, as it stands after typing, the first press changes it.
    for (const int expected : {1, 2, 0, 1}) {
        KVPH_setKavelCyclicChar(phonetic, nullptr, 3);
        CHECK(phonetic.text() == textOf(homophones[expected]));
    }

    const ShapeLine shape;
    KVCJ_setLearning(shape, 0);
    REQUIRE(shape.convert({"a"}) == "日");
    const unsigned short list[] = {"日"_b5.memoryOrder(), "曰"_b5.memoryOrder(), "月"_b5.memoryOrder(),
                                   "金"_b5.memoryOrder(), 0};
    for (const std::string expected : {"曰", "月", "日"}) {
        KVCJ_setKavelCyclicChar(shape, list);
        CHECK(shape.text() == expected);
    }
}

TEST_CASE("the read-outs of a line fill the caller's buffers") {
    const PhoneticLine line;
    line.convert("ㄐㄧㄣ ㄊㄧㄢ ㄊㄧㄢ ㄑㄧˋ");
    KVPH_insertString(line, "ok許功", 6);
    char text[defaultLineLength + 1] = {};
    char marks[defaultLineLength + 1] = {};
    char lengths[defaultLineLength + 1];
    CHECK(KVPH_getBatchResult(line, 1, text, lengths, nullptr, nullptr) == 5);
    CHECK(lengths == std::string("\2\2\2\1\1"));
    CHECK(KVPH_getMarkLine(line, 1, text, lengths, nullptr, nullptr, marks) == std::string("[--][--]  <-->"));

    KVPH_locateKavelCursor(line, 6);
    short mark = -1;
    CHECK(std::string(text, KVPH_getKavelBufRest(line, text, marks, mark)) == "氣ok許功");
    CHECK(mark == 0);
    CHECK(KVPH_getKavelBufToCursor(line, text, marks) == 6);
    CHECK(text == std::string("今天天"));

    short code = 0;
    char words[wordListSize];
    char starts[maxListedWords];
    REQUIRE(KVPH_getCursorVocs(line, code, words, starts) >= 1);
    CHECK(words == std::string("天氣"));
    CHECK(starts[0] == 4);
    short codes[maxVocLength];
    short first = 0;
    CHECK(KVPH_getKavelVocAhead(line, codes, text, 2, first) == known::inMainBase);
    CHECK(first == 2);
    allVocs all[2];
    CHECK(KVPH_kavelGetAllVocs(line, all, 2) == 2);
    char trace[400];
    CHECK(KVPH_traceBatchVoc(line, trace, sizeof trace, 0, -1) > 0);
    CHECK(KVPH_traceBatchVoc(line, trace, 3, 0, -1) == 0);

    KVPH_moveKavelCursor(line, 1);
    CHECK(KVPH_getKavelVocAhead(line, codes, text, 2, first) == 0); // no word holds plain text
    CHECK(first == 3);
    CHECK(KVPH_getKavelVocAhead(line, codes, text, 4, first) == 0);
    CHECK(KVPH_getKavelVocAhead(line, codes, text, 5, first) == -1);
    CHECK(KVPH_getFocusDispChar(line, text) == 1);
    CHECK(std::string(text, 2) == "ok");
    CHECK(KVPH_getFocusVocs(line, code, words, starts) == -1);
}

TEST_CASE("the keyboard method decides what keys mean") {
    char text[fullKeyTextSize];
    CHECK(KVPH_setKeyboardMethod(3, nullptr) == -1);
    CHECK(KVPH_keyToFullStrz("g4", text) == nullptr);
    CHECK(KVPH_setKeyboardMethod(2, nullptr) == 0);
    CHECK(KVPH_keyToFullStrz("shi4", text) == std::string("ㄕˋ"));
    CHECK(KVPH_getSelectKeyIndex(0) == 'A');

    // The user's keyboard without a usable file leaves pinyin as it was.
    const std::string keyFile = getAppFullPath(userKeyFileName);
    const std::string kept(asText(readFile(keyFile).value()));
    for (const char* damaged : {"", "bpmfd", "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c"}) {
        CAPTURE(std::string(damaged));
        writeText(keyFile, damaged);
        CHECK(KVPH_setKeyboardMethod(7, nullptr) == -1);
        CHECK(KVPH_keyToFullStrz("shi4", text) == std::string("ㄕˋ"));
    }
    writeText(keyFile, kept);
    CHECK(KVPH_setKeyboardMethod(7, nullptr) == 0);
    CHECK(KVPH_keyToFullStrz("bak", text) == std::string("ㄅㄚˋ"));
    CHECK(KVPH_setKeyboardMethod(2, nullptr) == 0);

    const PhoneticLine customized;
    CHECK(KVPH_keyToFullStrz("g4", text) == std::string("ㄕˋ"));
    CHECK(KVPH_getSelectKeyIndex(9) == 0);
    CHECK(KVCJ_keyToFullStrz("ab", text) == std::string("日月"));
}

// A line on a base of its own from which every word learned before is gone.
PhoneticLine lineThatHasLearnedNothing(const std::string& base) {
    for (const char* extension : {".UDB", ".LRN", ".DIC"})
        DeleteFileA((base + extension).c_str());
    return PhoneticLine(base);
}

TEST_CASE("a choice changes what it chooses, and leaves right what the user did not touch") {
    enum class Pick { fromWords, fromCharacters, ofAnotherSound, byItself };
    struct Case {
        const char* spelling;
        const char* shown;
        short position;
        const char* pick;
        Pick how;
        const char* expected;
    };
    const Case cases[] = {
        {"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月出", 4, "月初", Pick::fromWords, "在十月初"},
        {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ", "我不要機翼", 6, "雞", Pick::fromCharacters, "我不要雞翼"},
        {"ㄋㄧˇ ㄓˇ ㄐㄧˋ ㄓㄜ˙ ㄧˋ ㄌㄧˋ ㄉㄨㄛ", "你只記著毅力多", 8, "益", Pick::fromCharacters,
         "你只記著益力多"},
        // The rest of a word that the choice cuts into joins no new word, on either side.
        {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ", "我不要機翼", 6, "集", Pick::ofAnotherSound, "我不要集翼"},
        {"ㄐㄧㄢˋ ㄓㄥˋ ㄉㄠˋ", "見證到", 0, "建", Pick::byItself, "建證到"},
        // What stands before a choice is not made over to fit it.
        {"ㄇㄧㄥˊ ㄨㄟˊ ㄑㄧˊ ㄦˇ ㄌㄚ", "名為齊耳拉", 4, "奇", Pick::byItself, "名為奇耳拉"},
    };
    const std::string base = getAppFullPath("CHOICES");
    // Also where the words are to be looked up again, and the line has not been analysed since.
    for (const bool looksUpAgain : {false, true}) {
        for (const Case& each : cases) {
            const PhoneticLine line = lineThatHasLearnedNothing(base);
            CAPTURE(each.expected);
            CAPTURE(looksUpAgain);
            REQUIRE(line.type(each.spelling) == each.shown);
            KVPH_locateKavelCursor(line, each.position);
            if (looksUpAgain)
                KVPH_regetKavelLink(line, 0);
            const short chosen = valueOf(Big5Char::at(std::string_view(each.pick)));
            switch (each.how) {
            case Pick::fromWords:
                KVPH_stabilizeKavelBreakVoc(line, each.pick);
                break;
            case Pick::fromCharacters:
                KVPH_stableModifyFocus(line, KVPH_getFocusIcode11(line), chosen);
                break;
            case Pick::ofAnotherSound:
                KVPH_stableModifyFocus(line, syllableCodes("ㄐㄧˊ").front(), chosen);
                break;
            case Pick::byItself:
                KVPH_stabilizeKavelVoc(line, each.pick);
                break;
            }
            CHECK(line.text() == each.expected);
        }
    }
}

TEST_CASE("a pick counts where its words come again, and not against a common homophone elsewhere") {
    const PhoneticLine line = lineThatHasLearnedNothing(getAppFullPath("PICKS"));
    // A rare homophone, picked twice.
    CHECK(line.pick("ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ ㄏㄠˇ", 2, "它們") == "把它們放好");
    CHECK(line.pick("ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄧㄢˊ ㄙㄜˋ", 0, "它們") == "它們的顏色");
    // 的 goes beside anything, so 它們的 weighs what 它們 does, which two votes do not set above 他們.
    CHECK(line.type("ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄏㄞˊ ㄗ˙") == "他們的孩子");
    CHECK(line.type("ㄊㄚ ㄇㄣ˙ ㄕˋ ㄨㄛˇ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ") == "他們是我的朋友");
    // A word picked where it was shown already.
    CHECK(line.pick("ㄇㄟˇ ㄘˋ ㄐㄧㄚ ㄧ ㄍㄜ˙", 4, "加一") == "每次加一個");
    CHECK(line.pick("ㄌㄧˇ ㄇㄧㄢˋ ㄐㄧㄚ ㄧ ㄍㄜ˙", 4, "加一") == "裡面加一個");
    CHECK(line.type("ㄉㄚˋ ㄐㄧㄚ ㄧ ㄍㄜ˙ ㄧ ㄍㄜ˙ ㄌㄞˊ") == "大家一個一個來");
}

TEST_CASE(
    "a word learned beside a character that goes beside anything takes no homophone beside it elsewhere") {
    struct Case {
        const char* picked;
        short position;
        const char* word;
        const char* shownThen;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        // 的 after the word, and before it.
        {"ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄉㄨㄥ ㄒㄧ", 0, "其它", "其它的東西", "ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄖㄣˊ ㄉㄡ ㄗㄡˇ ㄌㄜ˙",
         "其他的人都走了"},
        {"ㄖㄣˊ ㄇㄧㄣˊ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ", 6, "權力", "人民的權力", "ㄐㄧㄠˋ ㄩˋ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ",
         "教育的權利"},
    };
    const std::string base = getAppFullPath("BESIDE");
    for (const Case& each : cases) {
        CAPTURE(std::string(each.shownThen));
        const PhoneticLine line = lineThatHasLearnedNothing(base);
        CHECK(line.pick(each.picked, each.position, each.word) == std::string(each.shownThen));
        CHECK(line.type(each.typed) == std::string(each.expected));
        // Its sentence typed again shows the choice, and picking it there again only fixes it: the
        // word takes its sound over nowhere else for that.
        CHECK(line.type(each.picked) == std::string(each.shownThen));
        CHECK(line.pick(each.picked, each.position, each.word) == std::string(each.shownThen));
        CHECK(line.type(each.typed) == std::string(each.expected));
    }
}

namespace {

// A word picked from the list at a byte of the spelling, and what the line shows after it.
struct WordPick {
    const char* spelling;
    short position;
    const char* word;
    const char* shown;
};

} // namespace

TEST_CASE("a learned word holds where the user chose it, and does not cut into a word the user kept") {
    struct Typed {
        const char* spelling;
        const char* shown;
    };
    struct Case {
        std::vector<WordPick> picks;
        std::vector<Typed> typed;
    };
    const Case cases[] = {
        // 家 replaced twice where the user kept the character before it: 大家 was never rejected.
        {{{"ㄨㄛˇ ㄐㄧㄚ ㄧ ㄍㄜ˙", 2, "加一", "我加一個"}, {"ㄊㄚ ㄐㄧㄚ ㄧ ㄍㄜ˙", 2, "加一", "他加一個"}},
         {{"ㄉㄚˋ ㄐㄧㄚ ㄧ ㄍㄜ˙ ㄧ ㄍㄜ˙ ㄌㄞˊ", "大家一個一個來"},
          {"ㄨㄛˇ ㄐㄧㄚ ㄧ ㄍㄜ˙", "我加一個"},
          {"ㄊㄚ ㄐㄧㄚ ㄧ ㄍㄜ˙", "他加一個"}}},
        // 十 is kept both times, and 月初 holds with it.
        {{{"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", 4, "月初", "在十月初"}, {"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", 4, "月初", "在十月初"}},
         {{"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月初"}}},
        // 十月初 holds 十月 whole, but cuts into each word that comes after 十月 instead.
        {{{"ㄨㄛˇ ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ ㄏㄨㄟˊ ㄌㄞˊ", 6, "月初", "我在十月初回來"}},
         {{"ㄨㄛˇ ㄕˊ ㄩㄝˋ ㄔㄨ ㄈㄚ", "我十月出發"},
          {"ㄕㄨ ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ ㄅㄢˇ", "書在十月出版"},
          {"ㄨㄛˇ ㄇㄣ˙ ㄕˊ ㄩㄝˋ ㄔㄨ ㄍㄨㄛˊ", "我們十月出國"},
          {"ㄨㄛˇ ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ ㄏㄨㄟˊ ㄌㄞˊ", "我在十月初回來"},
          // One pick holds where 十月初回 comes again; 在十月初 alone is another place, and waits for
          // the pick to be made there.
          {"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月出"}}},
        // 在十月初 picked as a clause of its own: its 初 starts no other word (初版) in place of the 出版
        // that the line shows there without it.
        {{{"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", 4, "月初", "在十月初"}},
         {{"ㄕㄨ ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ ㄅㄢˇ", "書在十月出版"}, {"ㄗㄞˋ ㄕˊ ㄩㄝˋ ㄔㄨ", "在十月初"}}},
        // 權力 learned inside 的權力, then picked back: the pick takes its votes too.
        {{{"ㄖㄣˊ ㄇㄧㄣˊ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ", 6, "權力", "人民的權力"},
          {"ㄓㄥˋ ㄈㄨˇ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ ㄊㄞˋ ㄉㄚˋ", 6, "權力", "政府的權力太大"},
          {"ㄐㄧㄠˋ ㄩˋ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ", 6, "權利", "教育的權利"}},
         {{"ㄐㄧㄠˋ ㄩˋ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ", "教育的權利"}}},
        {{{"ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ ㄏㄠˇ", 2, "它們", "把它們放好"},
          {"ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄧㄢˊ ㄙㄜˋ", 0, "它們", "它們的顏色"}},
         {{"ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ", "他們的朋友"},
          {"ㄊㄚ ㄇㄣ˙ ㄕˋ ㄨㄛˇ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ", "他們是我的朋友"}}},
    };
    const std::string base = getAppFullPath("KEPT");
    for (const Case& each : cases) {
        const PhoneticLine line = lineThatHasLearnedNothing(base);
        for (const WordPick& pick : each.picks) {
            CAPTURE(std::string(pick.shown));
            // Where the line shows the word already, as a correction that holds at once makes it, the
            // pick only fixes it.
            CHECK(line.pick(pick.spelling, pick.position, pick.word) == pick.shown);
        }
        for (const Typed& typed : each.typed)
            CHECK(line.type(typed.spelling) == typed.shown);
    }
}

// A word picked once waits for a second pick elsewhere before it takes its sound over. Where the user
// sends out its homophone in between, the next pick is a first one again; a line that only showed the
// homophone for a while, and the line of the pick itself, take nothing from it.
TEST_CASE("a word waiting for its second pick loses its first where the user sends out its homophone") {
    // How the line goes once it shows what the step expects.
    enum class Then { sent, cleared, emptied, headSent, reloaded };
    struct Step {
        const char* spelling;
        const char* shown;
        Then then = Then::sent;
        short position = 0;
        const char* pick = nullptr; // a character, or else a word from the list
        bool ofCharacters = false;
    };
    struct Case {
        std::vector<Step> steps;
        std::vector<std::pair<const char*, const char*>> typed;
    };
    const Step tail1{"ㄊㄚ ㄉㄜ˙ ㄨㄟˇ ㄅㄚ ㄏㄣˇ ㄔㄤˊ", "它的尾巴很長", Then::sent, 0, "它", true};
    const Step tail2{"ㄊㄚ ㄉㄜ˙ ㄧㄢˊ ㄙㄜˋ ㄏㄣˇ ㄏㄨㄥˊ", "它的顏色很紅", Then::sent, 0, "它", true};
    const auto friends = [](Then then) {
        return Step{"ㄊㄚ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ ㄌㄞˊ ㄌㄜ˙", "他的朋友來了", then};
    };
    const std::pair son{"ㄊㄚ ㄉㄜ˙ ㄧ ㄍㄜ˙ ㄦˊ ㄗ˙", "他的一個兒子"};
    const std::pair sonOfIt{"ㄊㄚ ㄉㄜ˙ ㄧ ㄍㄜ˙ ㄦˊ ㄗ˙", "它的一個兒子"};
    const Case cases[] = {
        {{tail1, friends(Then::sent), tail2}, {son, {"ㄊㄚ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ ㄌㄞˊ ㄌㄜ˙", "他的朋友來了"}}},
        {{{"ㄖㄣˊ ㄇㄧㄣˊ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ", "人民的權力", Then::sent, 6, "權力"},
          {"ㄨㄛˇ ㄇㄣ˙ ㄧㄡˇ ㄑㄩㄢˊ ㄌㄧˋ ㄓ ㄉㄠˋ", "我們有權利知道"},
          {"ㄓㄥˋ ㄈㄨˇ ㄉㄜ˙ ㄑㄩㄢˊ ㄌㄧˋ ㄊㄞˋ ㄉㄚˋ", "政府的權力太大", Then::sent, 6, "權力"}},
         {{"ㄇㄟˇ ㄍㄜ˙ ㄖㄣˊ ㄉㄡ ㄧㄡˇ ㄑㄩㄢˊ ㄌㄧˋ", "每個人都有權利"}}},
        {{{"ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄉㄨㄥ ㄒㄧ", "其它的東西", Then::sent, 0, "其它"},
          {"ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄖㄣˊ ㄉㄡ ㄗㄡˇ ㄌㄜ˙", "其他的人都走了"},
          {"ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄨㄣˋ ㄊㄧˊ", "其它的問題", Then::sent, 0, "其它"}},
         {{"ㄑㄧˊ ㄊㄚ ㄉㄜ˙ ㄊㄨㄥˊ ㄒㄩㄝˊ", "其他的同學"}}},
        // The head of a long line is sent out as the line grows.
        {{tail1, friends(Then::headSent), tail2}, {son}},
        // What is sent out is gone from the line: the drop holds in the file.
        {{tail1, friends(Then::reloaded), tail2}, {son}},
        // With no homophone sent out between, two picks in two places teach the word: also where a line
        // showed it and was cleared or emptied, or the base was saved and read again.
        {{tail1, tail2}, {sonOfIt}},
        {{tail1, friends(Then::cleared), tail2}, {sonOfIt}},
        {{tail1, friends(Then::emptied), tail2}, {sonOfIt}},
        {{{tail1.spelling, tail1.shown, Then::reloaded, 0, "它", true}, friends(Then::cleared), tail2},
         {sonOfIt}},
        // The homophone that the line of the pick shows elsewhere was there when the user made it.
        {{{"ㄊㄚ ㄉㄜ˙ ㄨㄟˇ ㄅㄚ ㄏㄣˇ ㄔㄤˊ ㄊㄚ ㄉㄜ˙ ㄆㄥˊ ㄧㄡˇ ㄌㄞˊ ㄌㄜ˙", "它的尾巴很長他的朋友來了",
           Then::sent, 0, "它", true},
          tail2},
         {sonOfIt}},
    };
    const std::string base = getAppFullPath("WAITING");
    Collector application;
    std::optional<PhoneticLine> line;
    const auto open = [&](const std::string& name, bool fresh) {
        line.reset();
        for (const char* extension : {".UDB", ".LRN", ".DIC"}) {
            if (fresh)
                DeleteFileA((name + extension).c_str());
        }
        line.emplace(name, &application);
    };
    for (const Case& each : cases) {
        open(base, true);
        for (const Step& step : each.steps) {
            CAPTURE(std::string(step.shown));
            application.text.clear();
            if (step.then == Then::headSent)
                REQUIRE(KVPH_adjustKavelBufSize(*line, static_cast<short>(std::strlen(step.shown) - 1)) ==
                        status::ok);
            line->type(step.spelling);
            if (step.pick) {
                KVPH_locateKavelCursor(*line, step.position);
                if (step.ofCharacters)
                    KVPH_stableModifyFocus(*line, KVPH_getFocusIcode11(*line),
                                           valueOf(Big5Char::at(std::string_view(step.pick))));
                else
                    KVPH_stabilizeKavelBreakVoc(*line, step.pick);
            }
            if (step.then != Then::headSent)
                CHECK(line->text() == std::string(step.shown));
            switch (step.then) {
            case Then::sent:
                KVPH_moveKavelBufToQue(*line);
                KVPH_clearBuffer(*line);
                CHECK(application.text == step.shown + std::string("/"));
                break;
            case Then::cleared:
                KVPH_clearBuffer(*line);
                break;
            case Then::emptied:
                KVPH_moveKavelCursorEnd(*line);
                while (!line->text().empty())
                    KVPH_backDelKavelCursor(*line);
                break;
            case Then::headSent: {
                CAPTURE(application.text);
                CHECK(application.text.starts_with(Big5Char::at(std::string_view(step.shown)).text()));
                KVPH_clearBuffer(*line);
                REQUIRE(KVPH_adjustKavelBufSize(*line, defaultLineLength) == status::ok);
                break;
            }
            case Then::reloaded:
                KVPH_moveKavelBufToQue(*line);
                // Another user's base is read in between, so that this one is read from its file again.
                CHECK(line->closeNow() == status::ok);
                open(base + "2", true);
                open(base, false);
                break;
            }
        }
        for (const auto& [spelling, shown] : each.typed)
            CHECK(line->type(spelling) == std::string(shown));
    }
}

// The character picked and the rest of the word that it cut into make that word's homophone, which
// says nothing of where the user wants it; with a neighbour beside it, it holds where that comes again.
TEST_CASE("a character picked into a word makes no homophone of that word elsewhere") {
    // Then the rest, which the first pick left as it was shown, is picked too, as it stands.
    enum class Then { nothing, fromCharacters, fromWords, byItself };
    struct Case {
        const char* spelling;
        short position;
        const char* character;
        const char* shownThen;
        std::vector<std::pair<const char*, const char*>> typed;
        short restPosition = 0;
        const char* rest = nullptr;
    };
    const Case cases[] = {
        {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ",
         6,
         "雞",
         "我不要雞翼",
         {{"ㄈㄟ ㄐㄧ ㄉㄜ˙ ㄐㄧ ㄧˋ", "飛機的機翼"}, {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ", "我不要雞翼"}}},
        {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ",
         6,
         "雞",
         "我不要雞翼",
         {{"ㄈㄟ ㄐㄧ ㄉㄜ˙ ㄐㄧ ㄧˋ", "飛機的機翼"}, {"ㄨㄛˇ ㄅㄨˋ ㄧㄠˋ ㄐㄧ ㄧˋ", "我不要雞翼"}},
         8,
         "翼"},
        {"ㄋㄧˇ ㄓˇ ㄐㄧˋ ㄓㄜ˙ ㄧˋ ㄌㄧˋ ㄉㄨㄛ",
         8,
         "益",
         "你只記著益力多",
         {{"ㄋㄧˇ ㄓˇ ㄐㄧˋ ㄓㄜ˙ ㄧˋ ㄌㄧˋ ㄉㄨㄛ", "你只記著益力多"},
          {"ㄧˋ ㄌㄧˋ ㄏㄣˇ ㄑㄧㄤˊ", "毅力很強"}}},
        {"ㄊㄚ ㄕˋ ㄨㄛˇ ㄇㄚ ㄇㄚ˙",
         0,
         "她",
         "她是我媽媽",
         {{"ㄊㄚ ㄕˋ ㄧ ㄍㄜ˙ ㄏㄠˇ ㄖㄣˊ", "他是一個好人"},
          // 她是我 says no more of the place than 她 alone: what the user chose is 她是我媽.
          {"ㄊㄚ ㄕˋ ㄨㄛˇ ㄅㄚˋ ㄅㄚ˙", "他是我爸爸"},
          {"ㄊㄚ ㄕˋ ㄨㄛˇ ㄇㄚ ㄇㄚ˙", "她是我媽媽"}}},
        // 她是我的 comes again whole and holds, but hands 的 to no homophone of 我的 (的歌) that
        // would cut into the 哥哥 after it.
        {"ㄊㄚ ㄕˋ ㄨㄛˇ ㄉㄜ˙ ㄐㄧㄝˇ ㄐㄧㄝ˙",
         0,
         "她",
         "她是我的姐姐",
         {{"ㄊㄚ ㄕˋ ㄨㄛˇ ㄉㄜ˙ ㄍㄜ ㄍㄜ˙", "她是我的哥哥"}}},
        // The word picked into stands alone beside the word before it, and holds with that.
        {"ㄊㄚ ㄔ ㄉㄜ˙ ㄏㄣˇ ㄅㄠˇ", 8, "飽", "他吃得很飽", {{"ㄊㄚ ㄔ ㄉㄜ˙ ㄏㄣˇ ㄅㄠˇ", "他吃得很飽"}}},
        // 禮車則是 holds where it comes again, though 行李車 crosses its start: that word is not what the
        // line shows there without it, as 加長型 comes first.
        {"ㄉㄚˋ ㄉㄨㄛ ㄕㄨˋ ㄉㄜ˙ ㄐㄧㄚ ㄔㄤˊ ㄒㄧㄥˊ ㄌㄧˇ ㄔㄜ ㄗㄜˊ ㄕˋ ㄗㄨ ㄌㄞˊ ㄉㄜ˙",
         14,
         "禮",
         "大多數的加長型禮車則是租來的",
         {{"ㄉㄚˋ ㄉㄨㄛ ㄕㄨˋ ㄉㄜ˙ ㄐㄧㄚ ㄔㄤˊ ㄒㄧㄥˊ ㄌㄧˇ ㄔㄜ ㄗㄜˊ ㄕˋ ㄗㄨ ㄌㄞˊ ㄉㄜ˙",
           "大多數的加長型禮車則是租來的"}}},
    };
    const std::string base = getAppFullPath("HOMOPHONE");
    for (const Case& each : cases) {
        for (const Then then : {Then::nothing, Then::fromCharacters, Then::fromWords, Then::byItself}) {
            if ((then == Then::nothing) != !each.rest)
                continue;
            CAPTURE(std::string(each.shownThen));
            CAPTURE(static_cast<int>(then));
            const PhoneticLine line = lineThatHasLearnedNothing(base);
            line.type(each.spelling);
            KVPH_locateKavelCursor(line, each.position);
            KVPH_stableModifyFocus(line, KVPH_getFocusIcode11(line),
                                   valueOf(Big5Char::at(std::string_view(each.character))));
            CHECK(line.text() == std::string(each.shownThen));
            if (each.rest) {
                KVPH_locateKavelCursor(line, each.restPosition);
                if (then == Then::fromCharacters)
                    KVPH_stableModifyFocus(line, KVPH_getFocusIcode11(line),
                                           valueOf(Big5Char::at(std::string_view(each.rest))));
                else if (then == Then::fromWords)
                    KVPH_stabilizeKavelBreakVoc(line, each.rest);
                else
                    KVPH_stabilizeKavelVoc(line, each.rest);
                CHECK(line.text() == std::string(each.shownThen));
            }
            for (const auto& [spelling, shown] : each.typed)
                CHECK(line.type(spelling) == std::string(shown));
        }
    }
}

// A choice that replaces one word and the start of the next cuts into that next word in every run of
// four that holds it; the run that holds it whole holds where the clause comes again, together with the
// run of the character picked after it, and the rejected word stays where other words stand around it.
TEST_CASE("a word picked over one word and the start of the next holds, with a character picked after it") {
    const char* const spelling = "ㄊㄚ ㄉㄜ˙ ㄐㄧㄚ ㄔㄤˊ ㄒㄧㄥˊ ㄌㄧˇ ㄔㄜ ㄕˋ ㄅㄞˊ ㄉㄜ˙";
    const PhoneticLine line = lineThatHasLearnedNothing(getAppFullPath("ACROSS"));
    REQUIRE(line.type(spelling) == "他的家常行李車是白的");
    KVPH_locateKavelCursor(line, 4);
    KVPH_stabilizeKavelBreakVoc(line, "加長型");
    CHECK(line.text() == "他的加長型李車是白的");
    KVPH_locateKavelCursor(line, 10);
    KVPH_stableModifyFocus(line, KVPH_getFocusIcode11(line), valueOf(Big5Char::at(std::string_view("禮"))));
    CHECK(line.text() == "他的加長型禮車是白的");
    KVPH_moveKavelBufToQue(line);
    for (int pass = 0; pass < 2; ++pass) {
        CAPTURE(pass);
        CHECK(line.type(spelling) == "他的加長型禮車是白的");
        CHECK(line.type("ㄊㄚ ㄉㄜ˙ ㄒㄧㄥˊ ㄌㄧˇ ㄔㄜ") == "他的行李車");
    }
}

// A record that held an earlier pick of the line gives its votes to what the next pick makes of it, but
// not where that cuts into the word that the next pick rejected: 公溪的支 would come again before any 之流,
// as in 公溪的之流域. What holds 支 is what its own pick teaches, the runs that hold 之流's place whole.
TEST_CASE("a pick carries no votes over to a run that cuts into the word it rejected") {
    const char* const spelling = "ㄨㄟˊ ㄙㄢ ㄒㄧㄥˋ ㄍㄨㄥ ㄒㄧ ㄉㄜ˙ ㄓ ㄌㄧㄡˊ";
    const PhoneticLine line = lineThatHasLearnedNothing(getAppFullPath("CARRIED"));
    REQUIRE(line.type(spelling) == "為三姓工西的之流");
    for (const auto& [position, character] : {std::pair{6, "公"}, std::pair{8, "溪"}, std::pair{12, "支"}}) {
        KVPH_locateKavelCursor(line, static_cast<short>(position));
        KVPH_stableModifyFocus(line, KVPH_getFocusIcode11(line),
                               valueOf(Big5Char::at(std::string_view(character))));
    }
    REQUIRE(line.text() == "為三姓公溪的支流");
    KVPH_moveKavelBufToQue(line);
    const std::vector<short> codes = syllableCodes(spelling);
    CHECK((KVPH_existKavelVoc(codes.data() + 3, "公溪的支", 4) & known::asLearned) == 0);
    CHECK(line.type(spelling) == "為三姓公溪的支流");
}

// As the learner of texts makes it: the first choice sets the rest of the line as it should stand, and
// the second is the vote.
TEST_CASE("a choice made while the line does not learn counts when it is made again") {
    struct Case {
        const char* spelling;
        short position;
        const char* word;
        const char* shown;
    };
    const Case cases[] = {
        {"ㄌㄧㄣˊ ㄩˋ ㄒㄩㄢˊ", 0, "林鈺璇", "林鈺璇"},
        // It leaves what the choice made once while the line learns leaves: its sentence holds at once.
        {"ㄊㄚ ㄇㄣ˙ ㄗㄞˋ ㄏㄨㄚ ㄩㄢˊ ㄌㄧˇ", 0, "它們", "它們在花園裡"},
    };
    const std::string base = getAppFullPath("UNWEIGHED");
    for (const Case& each : cases) {
        // The breaks that a pick from the list puts in do not keep the word from its neighbours.
        using Pick = decltype(&KVPH_stabilizeKavelVoc);
        for (const Pick first : {Pick{&KVPH_stabilizeKavelVoc}, Pick{&KVPH_stabilizeKavelBreakVoc}}) {
            for (const bool again : {false, true}) {
                CAPTURE(std::string(each.shown));
                CAPTURE(first == &KVPH_stabilizeKavelBreakVoc);
                CAPTURE(again);
                const PhoneticLine line = lineThatHasLearnedNothing(base);
                REQUIRE(line.type(each.spelling) != each.shown);
                KVPH_locateKavelCursor(line, each.position);
                KVPH_setLearning(line, 0);
                first(line, each.word);
                KVPH_setLearning(line, 1);
                const std::string shown = line.text();
                if (again) {
                    KVPH_locateKavelCursor(line, each.position);
                    KVPH_stabilizeKavelVoc(line, each.word);
                }
                CHECK(line.text() == shown);
                CHECK((line.type(each.spelling) == each.shown) == again);
            }
        }
    }
}

// The centre puts only the first characters of a shape code in its unit and lists them all: one past
// those is still chosen at the focus.
TEST_CASE("a character past the codes that its unit keeps is chosen at the focus") {
    const ShapeLine shape;
    KVCJ_setLearning(shape, 0);
    const std::string_view kept = "日曰月金木水火土";
    B5CAND candidate;
    copyText("a", candidate.keys, strokesSize);
    const int count = static_cast<int>(kept.size() / 2);
    for (int i = 0; i < count; ++i)
        candidate.entries[i].value = valueOf(Big5Char::at(kept.substr(2 * i)));
    REQUIRE(KVCJ_insertBcode(shape, &candidate, count));
    KVCJ_locateKavelCursor(shape, 0);
    CHECK(KVCJ_stabilizeKavelVoc(shape, "人") == status::ok);
    CHECK(shape.text() == "人");
}

// A learned phrase that the tables lack is no likelier than the word of the tables inside it, so that
// a few picks of a rare word beside 的 do not turn its common homophone before every 的.
TEST_CASE("a learned phrase weighs no more than the word it holds") {
    struct Case {
        std::vector<WordPick> picks;
        const char* spelling;
        const char* shown;
    };
    const Case cases[] = {
        {{{"ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄧㄢˊ ㄙㄜˋ", 0, "它們", "它們的顏色"},
          {"ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄨㄟˇ ㄅㄚ˙", 0, "它們", "它們的尾巴"}},
         "ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄏㄞˊ ㄗ˙",
         "他們的孩子"},
        // Also where the word was picked beside other neighbours before.
        {{{"ㄅㄚˇ ㄊㄚ ㄇㄣ˙ ㄈㄤˋ ㄏㄠˇ", 2, "它們", "把它們放好"},
          {"ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄨㄟˇ ㄅㄚ˙", 0, "它們", "它們的尾巴"}},
         "ㄊㄚ ㄇㄣ˙ ㄉㄜ˙ ㄏㄞˊ ㄗ˙",
         "他們的孩子"},
    };
    const std::string base = getAppFullPath("HELD");
    for (const Case& each : cases) {
        CAPTURE(std::string(each.shown));
        const PhoneticLine line = lineThatHasLearnedNothing(base);
        for (const WordPick& pick : each.picks) {
            CHECK(line.pick(pick.spelling, pick.position, pick.word) == std::string(pick.shown));
        }
        CHECK(line.type(each.spelling) == std::string(each.shown));
    }
}
// Each pick teaches the sentence as it then stands, still wrong beside the pick; the next pick takes
// that over, and none of the sentences in between is counted twice.
TEST_CASE("a name mended one character at a time comes back as the user left it") {
    const PhoneticLine line = lineThatHasLearnedNothing(getAppFullPath("MENDED"));
    const char* spelling = "ㄕˇ ㄌㄞˊ ㄇㄨˇ ㄕˋ ㄧㄡˊ ㄋㄧㄠˇ ㄕㄢ ㄇㄧㄥˊ ㄨㄟˊ";
    REQUIRE(line.type(spelling) == "使來母是由鳥山名為");
    for (const short at : {0, 2, 4}) {
        KVPH_locateKavelCursor(line, at);
        KVPH_stabilizeKavelVoc(line, std::string("史萊姆").substr(at, 2).c_str());
    }
    REQUIRE(line.text() == "史萊姆是由鳥山名為");
    for (int pass = 0; pass < 3; ++pass)
        CHECK(line.type(spelling) == "史萊姆是由鳥山名為");
}
