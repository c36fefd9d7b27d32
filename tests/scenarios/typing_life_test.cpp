// Typing goes on while applications and control centres come and go.
#include "support/protocol/centre_client.h"
#include "support/protocol/key_codes.h"
#include "support/win/install_folder.h"
#include "support/win/process.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"

#include <atomic>
#include <optional>

using namespace kavel;
using namespace kavel::test;

TEST_CASE("keys that come from the X server are converted") {
    const Typist notepad;
    clickOnDisplay(notepad.edit(), {200, 100});
    typeOnDisplay("s u 3 c l 3 Return");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
}

TEST_CASE("two applications take turns, also after the one that started the control centre is gone") {
    std::optional<Typist> first(std::in_place);
    const Notepad second;
    second.waitForCentre();
    type("su3\n");
    CHECK(second.textOnceItIs(L"你") == L"你");

    first->waitForCentre();
    type("cl3\n");
    CHECK(first->textOnceItIs(L"好") == L"好");

    first.reset();
    second.waitForCentre();
    type("ji3\n");
    CHECK(second.textOnceItIs(L"你我") == L"你我");
}

TEST_CASE("typing works again after the control centre is killed in mid-line, or restarted") {
    const Typist notepad;
    type("ji3c");
    killOwnerOf(findCentre());
    activate(notepad.window());
    type("su3cl3\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");

    notepad.restartCentre();
    type("ji3\n");
    CHECK(notepad.textOnceItIs(L"你好我") == L"你好我");
}

TEST_CASE("the commands of another program do not take the place of keys") {
    const Typist notepad;
    std::atomic<bool> isTyping = true;
    const LPTHREAD_START_ROUTINE chatter = [](void* goOn) -> DWORD {
        while (*static_cast<std::atomic<bool>*>(goOn))
            sendCommand(Command::ignored);
        return 0;
    };
    const OwnedHandle thread(CreateThread(nullptr, 0, chatter, &isTyping, 0, nullptr));
    type("su3cl3su3cl3su3cl3\n");
    CHECK(notepad.textOnceItIs(L"你好你好你好") == L"你好你好你好");
    isTyping = false;
    WaitForSingleObject(thread.get(), INFINITE);
}

TEST_CASE("text that is committed while the application is stalled arrives when it goes on") {
    const Typist notepad;
    type("su3cl3");
    REQUIRE(lineBecomes("你好"));
    const OwnedHandle thread(
        OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(notepad.window(), nullptr)));
    REQUIRE(SuspendThread(thread.get()) == 0);
    sendCommand(Command::key, keycode::enter, keycode::plain);
    ResumeThread(thread.get());
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
}

TEST_CASE("with a table missing, the user is told and the application keeps its keyboard") {
    for (const std::string table : {"B5INF.TBL", "PHTAB\\KAVEL.TAB"}) {
        INFO(table);
        const FreshKavel fresh;
        const MissingFile missing(table);
        const Notepad notepad;
        // The control centre misses its own tables at once, and the engine's at the first key.
        CHECK(eventually([] { return type("1"), isShown(L"DebugWndV1.0"); }));
        REQUIRE(eventually([] { return !mutexExists(centreMutexName); }));
        type("su3");
        CHECK(eventually([&] { return notepad.text().ends_with(L"su3"); }));
        CHECK_FALSE(mutexExists(centreMutexName));
    }
}
