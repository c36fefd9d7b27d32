// The groups of the control centre's player, and the pieces of a long text.
#include "control/voice/pieces.h"
#include "control/voice/voice_queue.h"
#include "support/voice/voice_fixture.h"

using namespace kavel;

namespace {

using Sizes = std::vector<std::size_t>;

struct Player {
    Player() {
        test::writeVoice(folder, mainVoiceName, {{"m@@o1f", Samples(1, 1)}, {"m@@p1f", Samples(50000, 2)}});
        files.open(folder.path(), mainVoiceName);
    }

    bool say(std::string_view zhuyin) { return queue.add(parseSyllables(zhuyin), files); }

    // The samples of each buffer, until the queue is played out.
    Sizes buffers() {
        Sizes sizes;
        while (!queue.isEmpty()) {
            const voiceQueue::Group group = queue.nextGroup(files);
            sizes.push_back(group.samples.size());
            queue.remove(group);
        }
        return sizes;
    }

    test::TempFolder folder;
    VoiceFiles files;
    voiceQueue queue;
};

} // namespace

TEST_CASE_FIXTURE(Player, "a group is one buffer, of what has a recording and fits") {
    say("ㄚ ㄅㄚ #, ㄚ");
    say("ㄚ ㄚ ㄚ ㄚ ㄚ ㄚ");
    say("ㄛ ㄛ ㄛ ㄚ");
    CHECK(buffers() == Sizes{2, 6, 100000, 50001});
}

TEST_CASE_FIXTURE(Player, "single syllables are caught up with five at a time") {
    for (int i = 0; i < 7; ++i)
        say("ㄚ");
    CHECK(buffers() == Sizes{5, 2});
}

TEST_CASE_FIXTURE(Player, "a full queue drops syllables, and at the twelfth cuts the sound off") {
    for (std::size_t i = 0; i < voiceQueue::capacity + 11; ++i)
        REQUIRE_FALSE(say("ㄚ"));
    CHECK(say("ㄚ"));
    CHECK_FALSE(say("ㄚ"));
    CHECK(buffers() == Sizes(voiceQueue::capacity / 5, 5));
}

TEST_CASE("a text is cut after its clauses, and between characters") {
    using Pieces = std::vector<std::string>;
    CHECK(speechPiecesOf("你好，a b-(02)\r\n$3.5.。許") == Pieces{"你好，", "ab(02)$3.5。", "許"});
    CHECK(speechPiecesOf(" \r\n").empty());

    std::string text = "a";
    for (int i = 0; i < 41; ++i)
        text += "好";
    CHECK(speechPiecesOf(text) == Pieces{text.substr(0, 79), "好好"});
}
