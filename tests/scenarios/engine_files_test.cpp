// What the conversion engines keep in files: the tables, and what must outlive a process.
#include "support/formats/udd_file.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/desktop.h"
#include "tests/scenarios/engine_lines.h"

using namespace kavel;
using namespace kavel::test;

namespace {

// Runs one of the skipped cases of this program.
bool passesInNewProcess(const std::string& testCase) {
    return Program(modulePath(nullptr), "--no-skip --test-case=\"" + testCase + "\"").exitCode() == 0;
}

std::string keptBase(const char* engine) {
    return getAppFullPath("KEPT_") + engine;
}

template <typename Convert, typename Correct>
void correctUntilItWins(const std::string& word, Convert convert, Correct correct) {
    REQUIRE(convert() != word);
    for (int i = 0; i < 3 && convert() != word; ++i)
        correct();
    CHECK(convert() == word);
}

template <auto& getShortHandIndex, auto& getIndexedShortHand>
std::string shorthandFor(const char* pattern) {
    contPhrZone zones[defaultMaxZones];
    short zoneCount = 0;
    if (getShortHandIndex(pattern, zones, zoneCount, 0) != 1)
        return "";
    char key[shorthandKeySize];
    char phrase[256];
    getIndexedShortHand(zones[0].first, key, phrase, sizeof phrase - 1, 1);
    return phrase;
}
const auto phoneticShorthand = shorthandFor<KVPH_getShortHandIndex, KVPH_getIndexedShortHand>;
const auto shapeShorthand = shorthandFor<KVCJ_getShortHandIndex, KVCJ_getIndexedShortHand>;

int progressWindowsSeen = 0;

LRESULT CALLBACK countProgressWindows(int code, WPARAM window, LPARAM data) {
    if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(window) == FindWindowW(L"Loading Udd", nullptr))
        ++progressWindowsSeen;
    return CallNextHookEx(nullptr, code, window, data);
}

} // namespace

TEST_CASE("corrections, added words and shorthand outlive the process") {
    writeText(keptBase("PH") + ".BOX", "addr 台北市中山路\r\n");
    writeText(keptBase("CJ") + ".BOX", "tel 電話號碼\r\n");
    {
        const PhoneticLine phonetic(keptBase("PH"));
        correctUntilItWins(
            "乘勢", [&] { return phonetic.convert("ㄔㄥˊ ㄕˋ"); },
            [&] {
                KVPH_moveKavelCursorHome(phonetic);
                KVPH_stabilizeKavelBreakVoc(phonetic, "乘勢");
                KVPH_updateKavelBuffer(phonetic);
            });
        const std::vector<short> codes = syllableCodes("ㄘㄨㄟˋ ㄌㄢˊ");
        CHECK(KVPH_addKavelCustVoc(codes.data(), "粹嵐", 2, userVocKind) == status::ok);
        CHECK(KVPH_addKavelCustVoc(codes.data(), "粹嵐", 5, userVocKind) == status::wordNotAdded);

        const ShapeLine shape(keptBase("CJ"));
        correctUntilItWins(
            "曰曰",
            [&] {
                return shape.convert({"a", "a"});
            },
            [&] {
                KVCJ_moveKavelCursorHome(shape);
                KVCJ_stabilizeKavelVoc(shape, "曰曰");
                KVCJ_updateKavelBuffer(shape);
            });
        const short characters[] = {valueOf("山"_b5), valueOf("曰"_b5)};
        CHECK(KVCJ_addKavelCustVoc(characters, "山曰", 2, userVocKind) == status::ok);
    }
    // The first takes the logged changes over into the binary file, which is all that the second has.
    CHECK(passesInNewProcess("what was kept is used"));
    CHECK(passesInNewProcess("what was kept is used"));
}

TEST_CASE("what was kept is used" * doctest::skip()) {
    const PhoneticLine phonetic(keptBase("PH"));
    CHECK(phonetic.convert("ㄔㄥˊ ㄕˋ") == "乘勢");
    CHECK(phonetic.convert("ㄘㄨㄟˋ ㄌㄢˊ") == "粹嵐");
    CHECK(phoneticShorthand("ad*") == "台北市中山路");
    const ShapeLine shape(keptBase("CJ"));
    CHECK(shape.convert({"a", "a"}) == "曰曰");
    CHECK(shape.convert({"u", "a"}) == "山曰");
    CHECK(shapeShorthand("tel") == "電話號碼");
}

TEST_CASE("the user's words can be listed and deleted") {
    const TempFolder folder;
    const PhoneticLine line(folder / "USER");
    const std::vector<short> codes = syllableCodes("ㄘㄨㄟˋ ㄌㄢˊ");
    KVPH_addKavelCustVoc(codes.data(), "粹嵐", 2, userVocKind);
    KVPH_addKavelCustVoc(codes.data(), "脆籃", 2, userVocKind);
    sameVocIndex records[maxSameVocRecords];
    REQUIRE(KVPH_getCustIndex(records) == 1);
    CHECK(+records[1].position == 2);

    short found[maxVocLength];
    char word[vocTextSize];
    CHECK(KVPH_getCustIndexedVoc(0, 1, found, word) == userVocKind);
    CHECK(word == std::string("脆籃"));
    CHECK(KVPH_existKavelVoc(found, word, 2) == known::asUserWord);
    CHECK(KVPH_delKavelCustVoc(found, word, 2, userVocKind) == status::ok);
    CHECK(KVPH_delKavelCustVoc(found, word, 2, userVocKind) == status::noSuchWord);
    CHECK(KVPH_getCustIndexedVoc(0, 1, found, word) == -1);
}

TEST_CASE("a word of a kind that the dictionary does not keep is refused, and nothing is logged") {
    const TempFolder folder;
    const auto logged = [&] { return std::string(asText(readFile(folder / "CJ.DIC").value_or(Bytes()))); };
    const PhoneticLine phonetic(folder / "PH");
    const std::vector<short> syllables = syllableCodes("ㄘㄨㄟˋ ㄌㄢˊ");
    const ShapeLine shape(folder / "CJ");
    const short characters[] = {valueOf("山"_b5), valueOf("曰"_b5)};
    for (const short kind : {2, 3, -1}) {
        CAPTURE(kind);
        CHECK(KVPH_addKavelCustVoc(syllables.data(), "粹嵐", 2, kind) == status::wordNotAdded);
        CHECK(KVPH_delKavelCustVoc(syllables.data(), "粹嵐", 2, kind) == status::noSuchKey);
        CHECK(KVCJ_addKavelCustVoc(characters, "山曰", 2, kind) == status::wordNotAdded);
        CHECK(KVCJ_delKavelCustVoc(characters, "山曰", 2, kind) == status::noSuchKey);
    }
    CHECK((KVCJ_existKavelVoc(characters, "山曰", 2) & (known::asUserWord | known::asSuppressed)) == 0);
    CHECK(logged().find("山曰") == std::string::npos);
    CHECK(KVCJ_addKavelCustVoc(characters, "山曰", 2, userVocKind) == status::ok);
    CHECK((KVCJ_existKavelVoc(characters, "山曰", 2) & known::asUserWord) != 0);
    CHECK(logged().find("山曰") != std::string::npos);
}

TEST_CASE("a save that fails leaves the last good files in use, and succeeds later") {
    const TempFolder folder;
    const auto correct = [](const PhoneticLine& line, const char* spelling, const char* word) {
        line.convert(spelling);
        KVPH_moveKavelCursorHome(line);
        KVPH_stabilizeKavelVoc(line, word);
        KVPH_updateKavelBuffer(line);
    };
    const PhoneticLine line(folder / "USER");
    correct(line, "ㄔㄥˊ ㄕˋ", "乘勢");
    REQUIRE(KVPH_saveHeuristic() == status::ok);
    const std::string lastGood = fileText(folder / "USER.LRN");

    correct(line, "ㄍㄨㄥ ㄕˋ", "攻勢");
    OwnedHandle holder(CreateFileA((folder / "USER.LRN").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    CHECK(KVPH_saveHeuristic() == status::learningNotSaved);
    holder.reset();
    CHECK(fileText(folder / "USER.LRN") == lastGood);
    CHECK(KVPH_saveHeuristic() == status::ok);
    CHECK(fileText(folder / "USER.LRN").size() > lastGood.size());
}

TEST_CASE("learning that finds no folder for its file is reported, and saved once there is one") {
    const TempFolder folder;
    const std::string missing = folder / "GONE";
    PhoneticLine line(missing + "\\USER");
    line.convert("ㄔㄥˊ ㄕˋ");
    KVPH_moveKavelCursorHome(line);
    KVPH_stabilizeKavelVoc(line, "乘勢");
    KVPH_updateKavelBuffer(line);
    CHECK(KVPH_saveHeuristic() == status::learningNotSaved);
    CHECK(line.closeNow() == status::learningNotSaved);

    REQUIRE(CreateDirectoryA(missing.c_str(), nullptr));
    CHECK(KVPH_saveHeuristic() == status::ok);
    CHECK(fileExists(missing + "\\USER.LRN"));
}

TEST_CASE("faulty change files are reported, within the room that callers give") {
    const TempFolder folder;
    // A name of 250 bytes leaves room for the extensions in a path.
    const std::string longName = folder / std::string(249 - folder.path().size(), 'n');
    for (const std::string& base : {folder / "USER", longName}) {
        writeText(base + ".DIC", "這個詞太長了\r\n");
        writeText(base + ".BOX", "一 不是注音\r\n");
        const std::string expected = "* 輔助辭典異動檔有誤，請參看 " + base + ".DIC\n" +
                                     "* 略語辭典異動檔有誤，請參看 " + base + ".BOX\n";
        const PhoneticLine phonetic(base);
        CHECK(phonetic.messages() == expected);
        CHECK((phonetic.customized() & customized::wordChangesFaulty));
        const ShapeLine shape(base);
        CHECK(shape.messages() == phonetic.messages());
        CHECK(shape.customized() == 0);
    }
}

TEST_CASE("a damaged base of the user's words is reported with its name, and left as it is") {
    const TempFolder folder;
    const std::string base = folder / "USER";
    // It promises a word that it does not hold.
    const std::string damaged("\1\0\0\0\0\0\0\0\x10\0\0\0\0\0\0\0\4\1", 18);
    writeText(base + ".UDB", damaged);
    writeText(base + ".DIC", "程式 ㄔㄥˊ ㄕˋ\r\n");
    const std::string expected = "* 輔助辭典檔已損毀，這次不載入也不回存：\n" + base + ".UDB\n";
    {
        PhoneticLine phonetic(base);
        CHECK(phonetic.customized() == status::userFileFailed);
        CHECK(phonetic.messages() == expected);
        const std::vector<short> codes = syllableCodes("ㄍㄨㄥ ㄕˋ");
        KVPH_addKavelCustVoc(codes.data(), "攻勢", 2, userVocKind);
        phonetic.convert("ㄔㄥˊ ㄕˋ");
        KVPH_moveKavelCursorHome(phonetic);
        KVPH_stabilizeKavelVoc(phonetic, "乘勢");
        KVPH_updateKavelBuffer(phonetic);
        KVPH_saveHeuristic();
        const ShapeLine shape(base);
        CHECK(shape.customized() == status::userFileFailed);
        CHECK(shape.messages() == expected);
    }
    CHECK(fileText(base + ".UDB") == damaged);
    CHECK(fileText(base + ".DIC") == "程式 ㄔㄥˊ ㄕˋ\r\n");
}

TEST_CASE("a phrase file becomes shorthand, with a progress window when it is long") {
    const TempFolder folder;
    const PhoneticLine phonetic(folder / "PH");
    const ShapeLine shape(folder / "CJ");
    const std::string path = folder / "KVBOX.UDD";
    CHECK(KVPH_loadUddPhrase(path.c_str()) == -1);

    const HHOOK hook = SetWindowsHookExW(WH_CBT, countProgressWindows, nullptr, GetCurrentThreadId());
    UddFile file;
    for (int i = 0; i < 250; ++i)
        file.entries.push_back({"k" + std::to_string(i), "片語" + std::to_string(i)});
    writeText(path, asText(file.serialize()));
    CHECK(KVPH_loadUddPhrase(path.c_str()) == status::ok);
    CHECK(progressWindowsSeen == 0);
    file.entries.push_back({"quitealongkey", "最後一個"});
    writeText(path, asText(file.serialize()));
    CHECK(KVCJ_loadUddPhrase(path.c_str()) == status::ok);
    CHECK(progressWindowsSeen == 1);
    UnhookWindowsHookEx(hook);

    CHECK(phoneticShorthand("k249") == "片語249");
    CHECK(shapeShorthand("quiteal") == "最後一個"); // the shape-code engine keeps seven bytes of a key
}

TEST_CASE("an engine whose tables are damaged says so, and starts once they are whole") {
    CHECK(passesInNewProcess("damaged tables"));
}

TEST_CASE("damaged tables" * doctest::skip()) {
    char text[enginePathSize];
    CHECK(KVCJ_getKavelDir(text) == getAppPath());
    const std::string path = getAppFullPath("B5TAB\\KAVEL.TAB");
    const std::string whole = fileText(path);
    const std::pair<std::string, short> damages[] = {
        {whole.substr(0, whole.size() / 2), status::mainBaseUnreadable},
        {"????" + whole.substr(4), status::mainBaseMismatch},
    };
    for (const auto& [damaged, code] : damages) {
        writeText(path, damaged);
        short line = 0;
        CHECK(KVCJ_openKavelInputLine({}, line, text, nullptr) == code);
        CHECK(std::string_view(text).starts_with("主資料"));
        CHECK(KVCJ_customizeKavelBase({}, text) == code);
        CHECK(KVCJ_str2Icode("a") == noIcode);
        CHECK(KVCJ_dumpHeurBase("") == status::unavailable);
    }
    writeText(path, whole);
    CHECK(KVCJ_customizeKavelBase({}, text) == status::ok);
    CHECK(text == std::string("* 輔助辭典僅供線上測試，不回存\n"));
    CHECK(KVCJ_getKavelDir(text) == getAppFullPath("B5TAB\\"));
}
