#include "tools/backup/archive.h"

#include "tests/support/test.h"
#include "tools/backup/user_files.h"

using namespace kavel;
using namespace kavel::test;

namespace {

bool runIn(const TempFolder& folder, const std::string& command) {
    return std::system(("cd '" + folder.path() + "' && " + command).c_str()) == 0;
}

} // namespace

TEST_CASE("GNU tar reads our archives, and we read its") {
    Bytes large(200'001);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::byte>(i * i >> 7);
    const TempFolder folder;
    writeText(folder / "ours.tar",
              asText(packArchive({{"PHTAB/USER.UDB", large}, {"empty", {}}}, 0).value()));
    REQUIRE(
        runIn(folder,
              "tar -xzf ours.tar && test -f empty && tar -czf theirs.tar PHTAB && tar -cf plain.tar PHTAB"));

    for (const char* name : {"theirs.tar", "plain.tar"}) {
        const auto members = unpackArchive(asBytes(fileText(folder / name))).value();
        REQUIRE(members.size() == 1);
        CHECK(members[0].name == "PHTAB/USER.UDB");
        CHECK((members[0].contents == large));
    }

    REQUIRE(runIn(folder, "ln -s /etc kvbox.udd && tar -cf link.tar kvbox.udd"));
    CHECK_FALSE(unpackArchive(asBytes(fileText(folder / "link.tar"))));
    const std::string plain = fileText(folder / "plain.tar");
    CHECK_FALSE(unpackArchive(asBytes(plain).first(100'352)));
    forEachDamagedCopy(asBytes(plain), [](ByteView copy) { unpackArchive(copy); });
}

TEST_CASE("a cut or changed archive is refused") {
    const Bytes contents(3000, std::byte{7});
    const Bytes archive = packArchive({{"kvbox.udd", contents}}, 0).value();
    forEachDamagedCopy(archive, [&](ByteView copy) {
        const auto members = unpackArchive(copy);
        REQUIRE((!members || (copy.size() == archive.size() && members->at(0).contents == contents)));
    });
}

TEST_CASE("only the user's files are restored, and only below the install folder") {
    const std::pair<std::string, std::string> cases[] = {
        {"KVSYMBOL.TBL", "KVSYMBOL.TBL"},
        {"./phtab/USER.~RN", "PHTAB/USER.~RN"},
        {"B5Tab\\user.udb", "B5TAB/user.udb"},
        {"PHTAB/user.成功", "PHTAB/user.成功"},
        {"c:\\kavel32\\B5Tab\\user.udb", ""},
        {"/old/place/kvbox.udd", ""},
        {"../kvbox.udd", ""},
        {"C:/x/../PHTAB/USER.DIC", ""},
        {"other/kvbox.udd", ""},
        {"PHTAB/user.x/../../evil.exe", ""},
        {"PHTAB/user.\xA5/..\xA5/..\xA5/escape16.txt", ""},
        {"PHTAB/user.\xA5", ""},
        {"PHTAB/user.dic:stream", ""},
        {"PHTAB/user.dic.", ""},
        {"PHTAB/user.\x01", ""},
        {"PHTAB/KAVEL.TAB", ""},
        {"/user.dic", ""},
        {"kavel8.exe", ""},
        {"", ""},
    };
    for (const auto& [member, path] : cases)
        CHECK(restoredPathOf(member).value_or("") == path);
}

TEST_CASE("a member's name is shown with its odd bytes written out") {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"PHTAB/USER.DIC", "PHTAB/USER.DIC"},
        {"我的\\許功蓋.tbl", "我的\\許功蓋.tbl"}, // a trail byte may be a backslash
        {"KVBOX.UDD\nrm -rf", "KVBOX.UDD\\x0Arm -rf"},
        {"a\tb\x7F\xFF", "a\\x09b\\x7F\\xFF"},
        {"lone\xA5", "lone\\xA5"},
        {"\xA5\x0A", "\\xA5\\x0A"},
    };
    for (const auto& [name, shown] : cases)
        CHECK(shownMemberName(name) == shown);
}
