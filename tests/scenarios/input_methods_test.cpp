// Typing into Notepad in every method, layout, mode and output code, and asking the centre about it.
#include "support/formats/udd_file.h"
#include "support/protocol/answer_blocks.h"
#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"
#include "support/win/registry.h"
#include "tests/scenarios/centre_windows.h"
#include "tests/support/test.h"

#include <algorithm>

using namespace kavel;
using namespace kavel::test;

namespace {

// Types, and takes the text out of Notepad again.
void checkTyping(const Notepad& notepad, std::string_view keys, const std::wstring& expected) {
    type(keys);
    CHECK(notepad.textOnceItIs(expected) == expected);
    notepad.clear();
}

void changeSettings(const Settings& settings) {
    for (const auto& [name, value] : settings)
        saveRegInt(name, value);
    sendCommand(Command::reloadDict);
}

void sendWord(Command command, std::string_view word, std::string_view readings) {
    mapMem block;
    auto* voc = block.open<KavelImeVoc>();
    copyText(word, voc->word, sizeof voc->word);
    const std::size_t start = offsetof(KavelImeVoc, readings);
    copyText(readings, reinterpret_cast<char*>(block.item(start)), block.size() - start);
    sendCommand(command);
}

} // namespace

TEST_CASE("one sentence in each layout and method, switched by the hot keys") {
    const std::wstring sentence = L"你好，我是學生。";
    const Typist notepad;
    checkTyping(notepad, "su3cl3<ji3g4vm,6g/ >\n", sentence);

    press({VK_CONTROL, VK_OEM_PLUS});
    checkTyping(notepad, "nefhwf,xhfcjcuedcl .\n", sentence);

    press({VK_CONTROL, VK_OEM_MINUS});
    checkTyping(notepad, "ni3hao3,wo3shih4syue2sheng1.\n", sentence);
    press({VK_CONTROL, VK_OEM_MINUS});
    checkTyping(notepad, "ni3haof,wo3shi4xue2sheng .\n", sentence);

    press({VK_CONTROL, VK_OEM_5});
    checkTyping(notepad, "onf vnd ,hqi amyo hbnd hqm .\n", sentence);
    notepad.restartCentre();
    checkTyping(notepad, "onf \n", L"你");
    // X begins a code after 日 too, which shares its code with 曰; Ctrl+Alt+X goes round the two.
    type("a x");
    press(VK_ESCAPE);
    checkTyping(notepad, "\n", L"日");
    type("a ");
    press({VK_CONTROL, VK_MENU, 'X'});
    checkTyping(notepad, "\n", L"曰");

    press({VK_CONTROL, VK_OEM_5});
    checkTyping(notepad, "su3\n", L"你");
    changeSettings({{"KbdID", 603}});
    checkTyping(notepad, "ne3hz3\n", L"你好");
    changeSettings({{"KbdID", 608}});
    checkTyping(notepad, "nejhzj``a440 \n", L"你好一");
    press({VK_CONTROL, VK_OEM_5});
    press({VK_CONTROL, VK_OEM_5});
    checkTyping(notepad, "nej\n", L"你");
}

TEST_CASE("a file of the user's keyboard that cannot serve is named, and the standard keyboard types") {
    const Typist notepad;
    const std::string keyFile = getAppFullPath("Keydef");
    const std::string kept(asText(readFile(keyFile).value()));
    writeText(keyFile, "bpmfd");
    changeSettings({{"KbdID", 608}});
    HWND message = nullptr;
    REQUIRE(eventually([&] {
        for (const HWND window : visibleWindows(L"KavelInfoMsg"))
            message = textOf(window).find(L"Keydef") != std::wstring::npos ? window : message;
        return message != nullptr;
    }));
    screenshot("user-keys-damaged", message);
    CHECK(textOf(message).starts_with(L"檔案已損毀"));
    checkTyping(notepad, "su3\n", L"你");

    writeText(keyFile, kept);
    changeSettings({{"KbdID", 608}});
    checkTyping(notepad, "nej\n", L"你");
    changeSettings({{"KbdID", 601}});
}

TEST_CASE("the keys that go round the focus's characters change it at once, and Enter sends what is shown") {
    const Typist notepad;
    const auto changeAndSend = [&](const std::function<void()>& change) {
        const std::string before = lineText();
        change();
        std::string shown;
        CHECK(eventually([&] { return (shown = lineText()) != before; }));
        checkTyping(notepad, "\n", widen(shown));
    };
    // Space, behind a Zhuyin syllable just typed, takes its next homophone.
    type("su3");
    REQUIRE(lineBecomes("你"));
    changeAndSend([] { type(" "); });

    press({VK_CONTROL, VK_OEM_5});
    for (const auto& [keys, left] : {std::pair{"onf a ", 0}, {"a a ", 1}}) {
        CAPTURE(std::string(keys));
        type(keys);
        for (int i = 0; i < left; ++i)
            press(VK_LEFT);
        changeAndSend([] { press({VK_CONTROL, VK_MENU, 'X'}); });
    }
}

TEST_CASE("a line longer than the pad leaves from its front, and nothing is lost") {
    const Typist notepad;
    std::string keys;
    std::wstring text;
    for (int i = 0; i < 12; ++i) {
        keys += "su3cl3<";
        text += L"你好，";
    }
    type(keys);
    CHECK(eventually([&] { return notepad.text().starts_with(L"你好，"); }));
    checkTyping(notepad, "\n", text);
}

TEST_CASE("a new word that the user chose twice is chosen again, also by the next centre") {
    const std::string keys = "g4ru4<su3cl3";
    const Typist notepad;
    std::string usual;
    std::string chosen;
    // The first choice of a new word of two characters only puts it on the list.
    for (int choice = 0; choice < 2; ++choice) {
        type(keys);
        REQUIRE(eventually([] { return lineText().ends_with("，你好"); }));
        if (choice > 0)
            CHECK(lineText() == usual);
        usual = lineText();
        press(VK_HOME);
        press(VK_DOWN);
        type("2");
        REQUIRE(eventually([&] { return lineText() != usual; }));
        chosen = lineText();
        CHECK(askStatus().caretCell == 0);
        checkTyping(notepad, "\n", widen(chosen));
    }

    notepad.restartCentre();
    checkTyping(notepad, keys + '\n', widen(chosen));
    quitCentre();
    removeFile(getAppFullPath("PHTAB\\USER.LRN"));
    removeFile(getAppFullPath("PHTAB\\USER.UDB"));
}

TEST_CASE("a word picked once waits again where the user sends its homophone out, not where it is erased") {
    // 人民的權力, then 我們有權利知道, then 政府的權力太大, 權力 picked in the first and the last.
    const auto pick = [](const char* keys, const wchar_t* expected, const Notepad& notepad) {
        type(keys);
        REQUIRE(eventually([] { return lineText().size() >= 10; }));
        press(VK_HOME);
        for (int i = 0; i < 3; ++i)
            press(VK_RIGHT);
        mapMem block;
        const auto* words = block.open<KavelImeSameVc>();
        press(VK_DOWN);
        REQUIRE(eventually([&] { return sendCommand(Command::sameSound) && words->count > 0; }));
        const std::string slots(words->slots);
        const std::size_t found = slots.find("權力");
        REQUIRE(found != std::string::npos);
        type(std::string(1, static_cast<char>('1' + found / KavelImeSameVc::slotSize)));
        checkTyping(notepad, "\n", expected);
    };
    for (const bool sent : {true, false}) {
        CAPTURE(sent);
        removeFile(getAppFullPath("PHTAB\\USER.LRN"));
        removeFile(getAppFullPath("PHTAB\\USER.UDB"));
        const Typist notepad;
        pick("bp6aup62k7fm06xu4", L"人民的權力", notepad);
        type("ji3ap7u.3fm06xu45 2l4");
        REQUIRE(lineBecomes("我們有權利知道"));
        if (sent) {
            checkTyping(notepad, "\n", L"我們有權利知道");
        } else {
            for (int i = 0; i < 7; ++i)
                press(VK_BACK);
            REQUIRE(lineBecomes(""));
        }
        pick("5/4zj32k7fm06xu4w94284", L"政府的權力太大", notepad);
        checkTyping(notepad, "ao3ek7bp62. u.3fm06xu4\n", sent ? L"每個人都有權利" : L"每個人都有權力");
        quitCentre();
    }
    removeFile(getAppFullPath("PHTAB\\USER.LRN"));
    removeFile(getAppFullPath("PHTAB\\USER.UDB"));
}

TEST_CASE("learning that the centre cannot save is shown to the user, and saved once it can be") {
    const Typist notepad;
    const TempFolder folder;
    const std::string missing = folder / "GONE";
    saveRegString("UsrPhDic", missing + "\\USER");
    notepad.restartCentre();
    type("g4ru4<su3cl3");
    REQUIRE(eventually([] { return lineText().ends_with("，你好"); }));
    const std::string usual = lineText();
    press(VK_HOME);
    press(VK_DOWN);
    type("2");
    REQUIRE(eventually([&] { return lineText() != usual; }));

    sendCommand(Command::saveLearning);
    screenshot("unsaved-learning");
    CHECK(answerBox(L"學習結果無法儲存").find(widen(missing)) != std::wstring::npos);

    REQUIRE(CreateDirectoryA(missing.c_str(), nullptr));
    sendCommand(Command::saveLearning);
    CHECK(fileExists(missing + "\\USER.LRN"));
}

TEST_CASE("Caps Lock switches to English, and Shift+Space to full width") {
    const Typist notepad;
    type("su3cl");
    press(VK_CAPITAL);
    checkTyping(notepad, "Hi, c3", L"你Hi, c3");
    CHECK(askStatus().chinese == 0);

    press({VK_SHIFT, VK_SPACE});
    checkTyping(notepad, "Hi 1\n", L"Ｈｉ　１");
    press({VK_SHIFT, VK_SPACE});
    press(VK_CAPITAL);
    checkTyping(notepad, "su3A\n", L"你A");
}

TEST_CASE("the output codes") {
    const Typist notepad({{"OCodePgAuto", 0}});
    const std::pair<int, std::wstring> cases[] = {
        {1, L"中國，"},
        {2, L"中国，"},
        {4, L"jhōng guó ，"},
        {5, L"zhōng guó ，"},
        {6, L"ㄓㄨㄥ ㄍㄨㄛˊ ，"},
        {7, L"a&'k312 "},
        {9, L"中zhōng 國guó ，"},
        {13, L"中ㄓㄨㄥ 国ㄍㄨㄛˊ ，"},
    };
    for (const auto& [code, expected] : cases) {
        saveRegInt("OCodePg", code);
        checkTyping(notepad, "5j/ eji6<\n", expected);
    }
}

TEST_CASE("a reading is written as its neighbours ask, though the voice files are missing") {
    const MissingFile index("SPKTAB\\OKMAIN.NDX");
    const Typist notepad({{"OCodePgAuto", 0}});
    saveRegInt("OCodePg", 6);
    checkTyping(notepad, "up6c;6\n", L"ㄧㄣˊ ㄏㄤˊ ");
    saveRegInt("OCodePg", 1);
}

TEST_CASE("other programs can ask for a reading, and add and delete a word") {
    const Typist notepad({{"AutoLearn", 0}});
    mapMem block;
    const auto* answer = block.open<KavelImeBcode2phStrz>();
    sendCommand(Command::bcode2ph, 0, "國"_b5.number());
    CHECK(std::string(answer->reading) == "ㄍㄨㄛˊ");
    sendCommand(Command::bcode2ph, 0, 0x4141);
    CHECK(std::string(answer->reading) == "");

    sendWord(Command::addVoc, "翠嵐脆藍", "ㄘㄨㄟˋ ㄌㄢˊ");
    sendWord(Command::addVoc, "脆嵐", "ㄘㄨㄟˋ ㄌㄢˊ");
    checkTyping(notepad, "hjo4x06\n", L"脆嵐");
    sendWord(Command::delVoc, "脆嵐", "ㄘㄨㄟˋ ㄌㄢˊ");
    type("hjo4x06");
    CHECK(eventually([] { return askStatus().caretCell == 4; }));
    CHECK(lineText() != "脆嵐");
    checkTyping(notepad, "\n", widen(lineText()));

    const std::string longest = "ㄒㄧㄤˇ ㄒㄧㄤˋ ㄐㄧㄢˋ ㄇㄧㄢˋ";
    sendWord(Command::addVoc, "響巷箭麵", longest);
    checkTyping(notepad, "vu;3vu;4ru04au04\n", L"響巷箭麵");
    sendWord(Command::delVoc, "響巷箭麵", longest);
}

TEST_CASE("other programs can ask what the open list offers") {
    const Typist notepad;
    mapMem wordBlock;
    mapMem characterBlock;
    const auto* words = wordBlock.open<KavelImeSameVc>();
    const auto* characters = characterBlock.open<KavelImeSameB5>();

    type("su3cl3");
    press(VK_DOWN);
    REQUIRE(eventually([&] { return sendCommand(Command::sameSound) && words->count > 0; }));
    CHECK(words->count <= 4);
    CHECK(std::string(words->slots).starts_with("你好     "));
    CHECK(std::string(words->slots).size() == KavelImeSameVc::slotSize * words->count + 1);
    CHECK(characters->count == 0);

    press(VK_ESCAPE);
    type("<");
    press(VK_DOWN);
    REQUIRE(eventually([&] { return sendCommand(Command::sameSound2) && characters->count > 0; }));
    CHECK(characters->characters[0] == "，"_b5.memoryOrder());
}

TEST_CASE("a program that keeps asking about the line costs the user no key") {
    const Typist notepad;
    for (int round = 0; round < 5; ++round) {
        type("su3cl3<ji3g4vm,6g/ >");
        CHECK(eventually([] {
            for (int i = 0; i < 50; ++i)
                sendCommand(Command::ignored);
            return lineText() == "你好，我是學生。";
        }));
        checkTyping(notepad, "\n", L"你好，我是學生。");
    }
}

TEST_CASE("the settings open on request though no application has the windows") {
    const Typist notepad;
    checkTyping(notepad, "su3\n", L"你");
    sendCommand(Command::uiDestroy, 0,
                HandleToLong(GetWindow(FindWindowW(padWindowClass, nullptr), GW_OWNER)));
    REQUIRE_FALSE(FindWindowW(padWindowClass, nullptr));
    sendCommand(Command::configure);
    CHECK(shownPopup());
}

TEST_CASE("the phrase method follows its file, and gives way to Zhuyin when that is gone") {
    const TempFolder folder;
    const std::string phrases = folder / "Mine.Udd";
    REQUIRE(replaceFile(phrases, UddFile{{{"hi", "你好"}}}.serialize()));
    const Typist notepad;
    saveRegString("UddName", phrases);
    saveRegInt("ImeID", 4);
    notepad.restartCentre();
    checkTyping(notepad, "hi \n", L"你好");

    REQUIRE(replaceFile(phrases, UddFile{{{"hi", "早安"}}}.serialize()));
    type("hi ");
    REQUIRE(lineBecomes("你好"));
    sendCommand(Command::reloadDict);
    checkTyping(notepad, "hi \n", L"你好早安");

    // The choice outlives its file, and the user is told why the phrases are not there.
    removeFile(phrases);
    notepad.restartCentre();
    type("su3");
    CHECK(eventually([] {
        return std::ranges::any_of(visibleWindows(L"KavelInfoMsg"), [](HWND window) {
            return textOf(window).find(L"Mine.Udd），這次先用注音輸入") != std::wstring::npos;
        });
    }));
    checkTyping(notepad, "\n", L"你");
    CHECK(getRegInt("ImeID", 0) == 4);
    REQUIRE(replaceFile(phrases, UddFile{{{"hi", "再見"}}}.serialize()));
    notepad.restartCentre();
    checkTyping(notepad, "hi \n", L"再見");
}

TEST_CASE("Cangjie gives way to Zhuyin while its engine cannot open a line, and comes back with its tables") {
    const Typist notepad({{"ImeID", 3}});
    {
        const MissingFile tables("B5TAB\\KAVEL.TAB");
        notepad.restartCentre();
        type("su3");
        CHECK(eventually([] {
            return std::ranges::any_of(visibleWindows(L"KavelInfoMsg"), [](HWND window) {
                const std::wstring note = textOf(window);
                return note.starts_with(L"輸入行開啟失敗") && note.ends_with(L"，這次先用注音輸入");
            });
        }));
        checkTyping(notepad, "\n", L"你");
        CHECK(getRegInt("ImeID", 0) == 3);
    }
    notepad.restartCentre();
    checkTyping(notepad, "onf \n", L"你");
}

TEST_CASE("a damaged base of the user's words is named to the user, and typing goes on") {
    const std::string base = getAppFullPath("PHTAB\\USER.UDB");
    const std::string damaged("\1\0\0\0\0\0\0\0\x10\0\0\0", 12);
    REQUIRE(replaceFile(base, asBytes(damaged)));
    const Typist notepad;
    type("s");
    CHECK(answerBox(L"輔助辭典檔已損毀").ends_with(widen(base, CodePage::system)));
    // The keys go where they went before the box, once Windows has given them back.
    REQUIRE(eventually([&] { return notepad.hasKeyboard(); }));
    checkTyping(notepad, "u3\n", L"你");
    // Each switch of method opens the engine's line anew, which finds the same file: the user knows.
    press({VK_CONTROL, VK_OEM_5});
    press({VK_CONTROL, VK_OEM_5});
    checkTyping(notepad, "su3\n", L"你");
    CHECK(visibleWindows(L"#32770").empty());
    quitCentre();
    CHECK(fileText(base) == damaged);
    removeFile(base);
}

TEST_CASE("one centre runs at a time, whatever the last one left, and it ends when asked") {
    const Typist notepad({{"AppRunning", -1}});
    const HWND first = findCentre();
    CHECK(Program(getAppFullPath(centreFileName), "ShowIme").exitCode() == 0);
    CHECK(findCentre() == first);
    CHECK(getRegInt("AppRunning", 0) == 0);

    // More often than an engine has lines.
    for (int i = 0; i < 10; ++i) {
        checkTyping(notepad, "su3\n", L"你");
        sendCommand(Command::redraw);
    }

    saveRegInt("ImeAppQuit", 1);
    CHECK(eventually([] { return !findCentre(); }));
    CHECK(getRegInt("ImeAppQuit", 0) == 0);
}
