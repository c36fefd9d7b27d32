// The control centre speaks what is typed, and what other programs ask it to.
#include "speech/client/kvvcapi.h"
#include "speech/kvvc32.h"
#include "speech/playback/speaker.h"
#include "support/protocol/shared_state.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"
#include "support/win/shell.h"
#include "tests/driver/sound.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

using namespace kavel;
using namespace kavel::test;

namespace {

bool isSpeaking() {
    return mapMem().open<KavelShareMem>()->speaking;
}

bool fallsSilent() {
    return eventually([] { return !isSpeaking() && !FindWindowW(speakerWindowClass, nullptr); });
}

void setClipboard(std::wstring_view text) {
    REQUIRE(eventually([] { return OpenClipboard(nullptr); }));
    EmptyClipboard();
    if (!text.empty()) {
        const HGLOBAL memory = GlobalAlloc(GHND, sizeof(wchar_t) * (text.size() + 1));
        text.copy(static_cast<wchar_t*>(GlobalLock(memory)), text.size());
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

constexpr wchar_t messageBoxClass[] = L"#32770";

void closeBox(const wchar_t* title) {
    const HWND box = waitForWindow(messageBoxClass, title);
    PostMessageW(box, WM_CLOSE, 0, 0);
    CHECK(eventually([&] { return !IsWindow(box); }));
}

// Stands in for the speaker of another program, and keeps the commands that it is sent.
std::vector<WPARAM> speakerCommands;

LRESULT CALLBACK speakerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        speakerCommands.push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

TEST_CASE("typed characters, another program's text and the clipboard are heard") {
    const Typist notepad({{"SyncTalk", 1}});
    const SoundCapture sound;
    type("su3cl3\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
    CHECK(eventually([&] { return sound.heard("ㄋㄧˇ ㄏㄠˇ"); }));

    KVIME_speechText("銀行，100元");
    CHECK(fallsSilent());
    CHECK(eventually([&] { return sound.heard("ㄧㄣˊ ㄏㄤˊ ㄧˋ ㄅㄞˇ ㄩㄢˊ"); }));

    setClipboard(L"行走");
    KVIME_speechFromClipboard();
    CHECK(fallsSilent());
    CHECK(eventually([&] { return sound.heard("ㄒㄧㄥˊ ㄗㄡˇ"); }));

    // Were the flag left set, the next Esc would be lost to the application.
    setClipboard(L"");
    KVIME_speechFromClipboard(); // which does not wait for the box
    closeBox(L"翠嵐輸入法");
    CHECK_FALSE(isSpeaking());
    KVIME_speechText("。");
    CHECK_FALSE(isSpeaking());
}

TEST_CASE("typing goes on during a long speech, which ends when it is asked to") {
    const Typist notepad({{"nRest", 200}, {"nFreq", 0}});
    std::wstring minutesOfPauses = L"好";
    minutesOfPauses.append(50, L'。') += L"好";
    setClipboard(minutesOfPauses);

    KVIME_speechFromClipboard();
    type("su3cl3\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
    CHECK(isSpeaking());
    press(VK_ESCAPE);
    CHECK(fallsSilent());

    const std::function<void()> waysToStop[] = {KVIME_stopSpeech, KVIME_speechFromClipboard,
                                                [] { KVIME_speechText("停"); }, [] { KVVOC_break(); }};
    for (const auto& stop : waysToStop) {
        KVIME_speechFromClipboard();
        CHECK(isSpeaking());
        stop();
        CHECK(fallsSilent());
    }
    CHECK_FALSE(mapMem().open<KavelShareMem>()->speechOn);
}

TEST_CASE("the speak button reads the clipboard, though the centre's own player could not open") {
    std::optional<MissingFile> index(std::in_place, "SPKTAB\\OKMAIN.NDX");
    const Typist notepad;
    setClipboard(L"行走");
    KVIME_speechFromClipboard();
    CHECK(fallsSilent());
    index.reset();
    const SoundCapture sound;
    KVIME_speechFromClipboard();
    CHECK(eventually([&] { return sound.heard("ㄒㄧㄥˊ ㄗㄡˇ"); }));
    CHECK(fallsSilent());
}

TEST_CASE("a centre that quits cuts short the pause of another program's speech, but lets it go on") {
    const Typist notepad;
    WNDCLASSW windowClass = plainWindowClass(speakerWindowClass);
    windowClass.lpfnWndProc = speakerProcedure;
    REQUIRE(RegisterClassW(&windowClass));
    {
        const OwnedWindow speaker(CreateWindowW(speakerWindowClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                                windowClass.hInstance, nullptr));
        quitCentre();
    }
    UnregisterClassW(speakerWindowClass, windowClass.hInstance);
    CHECK(speakerCommands == std::vector{static_cast<WPARAM>(speech::SpeakerCommand::endPause)});
}

TEST_CASE("without voice files the user is told once, and typing goes on") {
    const MissingFile index("SPKTAB\\OKMAIN.NDX");
    const Typist notepad({{"SyncTalk", 1}});
    const auto hasDialog = [] { return mapMem().open<KavelShareMem>()->centreBusy != 0; };
    type("su3");
    REQUIRE(eventually(hasDialog));
    screenshot("speech-missing");
    press(VK_ESCAPE);
    REQUIRE(eventually(std::not_fn(hasDialog)));
    type("cl3\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
    KVIME_speechText("你好");
    CHECK_FALSE(isSpeaking());
}

TEST_CASE("without a wave device typing goes on, and a text gets one message") {
    REQUIRE(writeValue(createKey(HKEY_CURRENT_USER, "Software\\Wine\\Drivers").get(), "Audio", ""));
    const Typist notepad({{"SyncTalk", 1}});
    type("su3cl3\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
    CHECK(eventually([] { return getRegString("SpeakErr") == "The specified device ID is out of range."; }));

    KVIME_speechText("你好，再見");
    closeBox(L"翠嵐聲音模組");
    // Under Wine, Notepad may hear late that it lost the keyboard to the box, and give it up once more.
    CHECK(eventually([&] {
        notepad.waitForCentre();
        type("su3\n");
        return notepad.text().starts_with(L"你好你");
    }));
    CHECK_FALSE(isShown(messageBoxClass));
    CHECK_FALSE(isSpeaking());
}
