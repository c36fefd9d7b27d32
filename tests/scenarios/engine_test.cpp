// Both conversion engines in one process, through their exports.
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/scenarios/engine_lines.h"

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
        CHECK(KVPH_moveKavelCursorEnd(bad) == -1);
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
    for (const int expected : {0, 1, 2, 0}) {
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

    const PhoneticLine customized;
    CHECK(KVPH_keyToFullStrz("g4", text) == std::string("ㄕˋ"));
    CHECK(KVPH_getSelectKeyIndex(9) == 0);
    CHECK(KVCJ_keyToFullStrz("ab", text) == std::string("日月"));
}
