#include "control/windows/idle/idle_texts.h"

#include "tests/support/test.h"

using namespace kavel;

using Texts = std::vector<std::string>;

TEST_CASE("the show has the marked first line, the second, and the note of the day") {
    const auto textsOf = [](std::string_view file, Greetings greetings = Greetings::yes) {
        return idleTexts(NotesFile::parse(file), {2026, 3, 7}, "K 8", greetings);
    };
    const std::string notes = "20260306 昨天\r\n20260307 繳費\r\n";
    CHECK(textsOf("1早安\r\n午安\r\n" + notes) == Texts{"早安", "午安", "繳費"});
    CHECK(textsOf("早安\r\n午安\r\n20260306 昨天\r\n") == Texts{"午安"});
    CHECK(textsOf("1\r\n午安\r\n") == Texts{"午安"});
    CHECK(textsOf("1早安\r\n午安\r\n" + notes, Greetings::no) == Texts{"繳費"});
    CHECK(textsOf("", Greetings::no).empty());

    const Texts ours = textsOf("");
    REQUIRE(ours.size() == 2);
    CHECK(ours.front() == "您現在使用的是 K 8 版，謝謝您的愛用！！");
}

TEST_CASE("a text scrolls through the line a cell at a time, and no character is ever cut in two") {
    const std::vector<ScrollFrame> expected = {{3, ""},    {2, "許"},  {1, "許a"}, {0, "許a"},
                                               {1, "a功"}, {0, "a功"}, {0, "功"}};
    std::vector<ScrollFrame> frames;
    while (const auto frame = scrollFrame("許a功", 4, static_cast<int>(frames.size())))
        frames.push_back(*frame);
    CHECK(frames == expected);
}
