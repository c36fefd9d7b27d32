// The whole road of a key, from the keyboard to the engine and back. It runs on the 32-bit binaries too.
#include "tests/driver/typing.h"
#include "tests/support/test.h"

using namespace kavel::test;

TEST_CASE("su3cl3 and Enter put two characters into Notepad") {
    const Typist notepad;
    type("su3cl3");
    screenshot("first-line");
    type("\n");
    CHECK(notepad.textOnceItIs(L"你好") == L"你好");
}
