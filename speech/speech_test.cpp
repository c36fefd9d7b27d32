// kvvc32.dll as a program uses it, down to the wave device.
#include "speech/kvvc32.h"

#include "support/formats/big5_tables.h"
#include "support/protocol/centre_client.h"
#include "support/voice/voice_files.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"
#include "support/win/shell.h"
#include "tests/driver/desktop.h"
#include "tests/driver/sound.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr char longText[] = "好。。。。。。。。。。好";

// Stands in for the control centre and counts the ends of speech.
class Listener {
public:
    Listener() {
        ends = 0;
        onCommand = [](Command) {};
        WNDCLASSW windowClass = plainWindowClass(centreWindowClass);
        windowClass.lpfnWndProc = procedure;
        RegisterClassW(&windowClass);
        window_.reset(
            CreateWindowW(centreWindowClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    }
    static inline int ends = 0;
    static inline std::function<void(Command)> onCommand;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CUSTOMMSG && wParam == messageMarker) {
            const Command command = mapMem().open<KavelCustomMsg>()->record.command;
            ends += command == Command::speechDone;
            onCommand(command);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    OwnedWindow window_;
};

// This program again, running one of the skipped cases.
struct OtherProcess : Program {
    explicit OtherProcess(const std::string& role) : Program(modulePath(nullptr), "--no-skip -tc=" + role) {}
};

bool hasSpeakerWindow() {
    return FindWindowW(speakerWindowClass, nullptr) != nullptr;
}

// A message box holds its caller up, so a timer reads and closes it.
std::vector<std::wstring> boxesShownBy(const std::function<void()>& call) {
    static std::vector<std::wstring> texts;
    texts.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) {
        for (const HWND box : visibleWindows(L"#32770", L"翠嵐聲音模組")) {
            texts.push_back(textOf(GetDlgItem(box, 0xFFFF)));
            EndDialog(box, IDCANCEL);
        }
    });
    call();
    KillTimer(nullptr, timer);
    return texts;
}

} // namespace

TEST_CASE("stopper" * doctest::skip()) {
    CHECK(eventually([] {
        KVVOC_stop();
        return !hasSpeakerWindow();
    }));
}

TEST_CASE("breaker" * doctest::skip()) {
    KVVOC_break();
}

TEST_CASE("typist" * doctest::skip()) {
    sendCommand(Command::key);
}

TEST_CASE("notifier" * doctest::skip()) {
    SendNotifyMessageW(findCentre(), WM_CUSTOMMSG, messageMarker, 0);
}

TEST_CASE("talker" * doctest::skip()) {
    REQUIRE(KVVOC_textOut(longText) == 0);
    CHECK(eventually(KVVOC_isStop));
}

TEST_CASE_FIXTURE(Listener, "a sentence is played, a second text follows it, and the centre is told once") {
    const SoundCapture sound;
    REQUIRE(KVVOC_textOut("你好，銀行") == 0);
    REQUIRE(KVVOC_textOutW(L"行走") == 0);
    REQUIRE(KVVOC_bcodeOut("來"_b5.memoryOrder()) == 0);
    CHECK_FALSE(KVVOC_isStop());
    REQUIRE(eventually(KVVOC_isStop));
    CHECK(ends == 1);
    CHECK_FALSE(hasSpeakerWindow());
    CHECK(eventually([&] { return sound.heard("ㄋㄧˊ ㄏㄠˇ ㄧㄣˊ ㄏㄤˊ ㄒㄧㄥˊ ㄗㄡˇ ㄌㄞˊ"); }));
}

TEST_CASE_FIXTURE(Listener, "a text with nothing to say ends at once") {
    for (const char* text : {"", "7", "。", "★"}) {
        ends = 0;
        CHECK(KVVOC_textOut(text) == 0);
        CHECK(ends == 1);
        CHECK_FALSE(hasSpeakerWindow());
    }
}

TEST_CASE_FIXTURE(Listener, "the notice does not take the place of a key that is on its way to the centre") {
    mapMem block;
    CommandRecord& record = block.open<KavelCustomMsg>()->record;
    record = {Command::key, 'a'};
    KVVOC_textOut("");
    CHECK(ends == 1);
    CHECK((record.command == Command::key && record.value == 'a'));
}

TEST_CASE_FIXTURE(Listener, "the notice does not wait for the turn of the key that ends the speech") {
    // A wait for the turn lets sent messages in, so one that is kept ready gives it away.
    std::vector<Command> heard;
    onCommand = [&](Command command) {
        heard.push_back(command);
        if (heard.size() > 1)
            return;
        WaitForSingleObject(OtherProcess("notifier").process(), INFINITE);
        KVVOC_textOut("");
        CHECK(heard == std::vector{Command::key, Command::speechDone});
    };
    const OtherProcess typist("typist");
    CHECK(eventually([&] { return heard.size() == 3; }));
}

TEST_CASE_FIXTURE(Listener,
                  "another process cuts the pauses short, ends the speech, or adds its text to it") {
    // At this speed the pauses of the text add up to over a minute.
    KVVOC_setParam(999, -5, 0);
    CHECK(getRegInt(restValue, -1) == 200);
    CHECK(getRegInt(frequencyValue, -1) == 0);

    for (const char* role : {"stopper", "breaker"}) {
        ends = 0;
        REQUIRE(KVVOC_textOut(longText) == 0);
        const OtherProcess other(role);
        CHECK(eventually([] { return ends == 1; }));
        CHECK(KVVOC_isStop());
        CHECK(other.exitCode() == 0);
    }

    // The text of this process is said after the other's, which it does not cut short.
    KVVOC_setParam(0, normalFrequency, 0);
    const SoundCapture sound;
    ends = 0;
    const OtherProcess talker("talker");
    REQUIRE(eventually(hasSpeakerWindow));
    CHECK(KVVOC_textOut("再見") == 0);
    CHECK_FALSE(KVVOC_isStop());
    CHECK(eventually([&] { return KVVOC_isStop() && sound.heard("ㄏㄠˇ ㄏㄠˇ ㄗㄞˋ ㄐㄧㄢˋ"); }));
    CHECK(talker.exitCode() == 0);
    CHECK(ends == 1);

    // A speaker that takes no texts gives way.
    saveRegInt("MAXSPL", -1);
    const OtherProcess refuser("talker");
    REQUIRE(eventually(hasSpeakerWindow));
    CHECK(KVVOC_textOut("再見") == 0);
    DWORD owner = 0;
    GetWindowThreadProcessId(FindWindowW(speakerWindowClass, nullptr), &owner);
    CHECK(owner == GetCurrentProcessId());
    CHECK(eventually(KVVOC_isStop));
    CHECK(refuser.exitCode() == 0);
    saveRegInt("MAXSPL", 4000);
}

TEST_CASE_FIXTURE(Listener,
                  "a text that is sent to the speaker's window joins the speech, unless no list is had") {
    KVVOC_setParam(0, normalFrequency, 0);
    const SoundCapture sound;
    REQUIRE(KVVOC_textOut(longText) == 0);
    const HWND speaker = FindWindowW(speakerWindowClass, nullptr);
    REQUIRE(speaker);
    mapMem block;
    const auto queued = [&] { return *static_cast<const std::int16_t*>(block.openMem("KvspkerWavBuff", 2)); };
    const int length = queued();
    const auto send = [&](const char* text) {
        SendMessageW(speaker, WM_COMMAND, 30, reinterpret_cast<LPARAM>(text));
    };

    saveRegInt("MAXSPL", -1);
    send("再見");
    CHECK(queued() == length);
    saveRegInt("MAXSPL", 4000);
    for (const char* nothing : {static_cast<const char*>(nullptr), reinterpret_cast<const char*>(8)}) {
        send(nothing); // that of another process is no text here
        CHECK(queued() == length);
    }
    send("再見");
    CHECK(queued() == length + 2);
    CHECK(eventually([&] { return KVVOC_isStop() && sound.heard("ㄏㄠˇ ㄗㄞˋ ㄐㄧㄢˋ"); }));
    CHECK(ends == 1);
}

TEST_CASE_FIXTURE(Listener, "speech goes into a WAV file") {
    KVVOC_setVoiceType(femaleVoice);
    REQUIRE(KVVOC_textOutWav("銀行，行走", nullptr) == 0);
    KVVOC_setVoiceType(maleVoice);
    CHECK_FALSE(hasSpeakerWindow());
    CHECK(holdsSyllables(fileText(getAppFullPath("KvTTS001.wav")), "ㄧㄣˊ ㄏㄤˊ ㄒㄧㄥˊ ㄗㄡˇ", femaleVoice));
    CHECK(KVVOC_textOutWav("好", "C:\\no folder\\a.wav") == static_cast<int>(SpeechError::targetFailed));
}

TEST_CASE("a conversion fits the size that it asks for") {
    KVVOC_autoConvertTone23(0);
    const auto converted = [](const std::function<int(char*)>& convert) {
        std::string out(convert(nullptr) + 1, '!');
        convert(out.data());
        CHECK(out.back() == '!');
        return std::string(out.c_str());
    };
    CHECK(converted([](char* out) { return KVVOC_text2ph("你好，AB", out); }) == "ㄋㄧˇ ㄏㄠˇ ，ㄟ ㄅㄧ ");
    CHECK(converted([](char* out) { return KVVOC_text2ph("兩", out); }) == "ㄌㄧㄤˇ ");
    CHECK(converted([](char* out) { return KVVOC_text2MapCode("中文", out, 1, 3); }) == "zhong1 wen2 ");
    char marks[32];
    CHECK(converted([&](char* out) { return KVVOC_text2Bril("我1", out, marks); }) == "3@ #a ");
    CHECK(std::string(marks) == "2891");
    CHECK(KVVOC_text2ph("12", nullptr) == 32);
    CHECK(KVVOC_text2ph("", nullptr) == 0);

    std::int32_t codes[maxPcodesOfText];
    REQUIRE(KVVOC_text2pcode14("我，", codes) == 2);
    CHECK(codes[0] == 0x0112); // ㄨㄛˇ, with the initial 0
    CHECK(codes[1] == 0);
    CHECK(KVVOC_text2pcode14(std::string(500, '1').c_str(), codes) == maxPcodesOfText);

    const std::string userWords = speechFilePath(getAppPath(), "USER.DIC");
    CHECK_FALSE(fileExists(userWords));
    writeText(userWords, "兩 ㄌㄧㄚˇ");
    CHECK(converted([](char* out) { return KVVOC_text2ph("兩", out); }) == "ㄌㄧㄚˇ ");
    removeFile(userWords);
}

TEST_CASE(
    "a user dictionary that cannot be had gives way to one in the current folder, and the user is told") {
    const TempFolder folder;
    const std::string userWords = speechFilePath(getAppPath(), "USER.DIC");
    REQUIRE(CreateDirectoryA(userWords.c_str(), nullptr));
    char wasCurrent[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, wasCurrent);
    SetCurrentDirectoryA(folder.path().c_str());
    const auto readingOfHang = [](std::string& reading) {
        return boxesShownBy([&] {
            char out[32] = "";
            KVVOC_text2ph("行", out);
            reading = out;
        });
    };
    const std::vector<std::wstring> replaced{L"*『輔助辭典』" + widen(userWords, CodePage::system) +
                                             L" 無法開啟為寫入狀態，以 NONAME.DIC 取代"};

    std::string reading;
    CHECK(readingOfHang(reading) == replaced);
    CHECK(readingOfHang(reading).empty());
    CHECK_FALSE(fileExists(folder / "NONAME.DIC"));
    CreateDirectoryA("NONAME.DIC", nullptr);
    CHECK(readingOfHang(reading) == std::vector<std::wstring>{L"*『輔助辭典』僅供線上使用，不回存"});
    RemoveDirectoryA("NONAME.DIC");
    writeText(folder / "NONAME.DIC", "行 ㄏㄤˋ");
    CHECK(readingOfHang(reading) == replaced);
    CHECK(reading == "ㄏㄤˋ ");

    SetCurrentDirectoryA(wasCurrent);
    RemoveDirectoryA(userWords.c_str());
    CHECK(readingOfHang(reading).empty());
    CHECK(reading == "ㄒㄧㄥˊ ");
}

TEST_CASE("single characters and syllables are looked up") {
    const TempFolder folder;
    const std::string path = folder / phoneticTbl::fileName;
    char out[32] = "";
    CHECK(KVVOC_getPoYin("行"_b5.memoryOrder(), out, path.c_str()) == -1);
    writeText(path, asText(phoneticTbl{{{"行"_b5.memoryOrder(), "ㄒㄧㄥˊ"}}}.serialize()));
    CHECK(KVVOC_getPoYin("走"_b5.memoryOrder(), out, path.c_str()) == 0);
    CHECK(KVVOC_getPoYin("行"_b5.memoryOrder(), out, path.c_str()) == 1);
    CHECK(std::string(out) == "ㄒㄧㄥˊ");
    KVVOC_getMapCode("ㄓ", out, 2, 6);
    CHECK(std::string(out) == "chih1");
}

TEST_CASE_FIXTURE(Listener, "missing data is reported, and speech works again once it is back") {
    const TempFolder folder;
    KVVOC_setPath(folder.path().substr(0, folder.path().size() - 1).c_str());
    char path[MAX_PATH];
    KVVOC_getPath(path);
    CHECK(path == folder.path());

    const int error = KVVOC_textOut("你好");
    CHECK(error == static_cast<int>(SpeechError::indexMissing));
    CHECK(boxesShownBy([&] { KVVOC_showLastError(error); }) ==
          std::vector<std::wstring>{L"無法開啟語音索引檔"});
    CHECK(boxesShownBy([] { KVVOC_showLastError(-12); }).empty());

    CreateDirectoryA((folder / speechFolderName).c_str(), nullptr);
    for (const char* name : {"OKMAIN.NDX", "OKMAIN.WAV"})
        writeText(speechFilePath(folder.path(), name), "");
    CHECK(boxesShownBy([] { CHECK(KVVOC_textOut("你好") == static_cast<int>(SpeechError::tablesFailed)); }) ==
          std::vector<std::wstring>{L"載入 TABLE 失敗"});
    CHECK(ends == 2);
    CHECK_FALSE(hasSpeakerWindow());

    KVVOC_setPath(getAppPath().c_str());
    CHECK(KVVOC_textOut("你好") == 0);
    CHECK(eventually(KVVOC_isStop));
}
