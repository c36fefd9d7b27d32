#include "support/io/file.h"
#include "support/io/path.h"
#include "tests/support/test.h"

#include <filesystem>

using namespace kavel;

TEST_CASE("a reader that runs out stays failed") {
    ByteWriter out;
    out.u16(0x1234);
    out.text("abc");
    const Bytes image = out.take();
    ByteReader in(image);
    CHECK(in.u16() == 0x1234);
    CHECK_FALSE(in.canRead(SIZE_MAX / 2 + 1, 2));
    CHECK(in.u32() == 0);
    CHECK(in.u8() == 0);
    CHECK_FALSE(in.ok());
}

TEST_CASE("a trail byte is no separator") {
    CHECK(fileNameOf("C:\\a.b\\成功") == "成功");
    CHECK(extensionOf("C:\\a.b\\成功").empty());
    CHECK(joinPath("成功", "x") == "成功/x");
    CHECK(joinPath("", "x") == "x");
    CHECK(backupPathOf("a/USER.LRN") == "a/USER.~RN");
    CHECK(backupPathOf("Keydef") == "Keydef.~");
}

TEST_CASE("a relative path is taken apart as the system reads it, and one that leads out is refused") {
    using Names = std::vector<std::string>;
    const std::pair<std::string, std::optional<Names>> cases[] = {
        {"./PHTAB\\成功.txt", Names{"PHTAB", "成功.txt"}},
        {"功\\x", Names{"功", "x"}}, // its trail byte is a backslash's
        {"PHTAB/user.\xA5/..\xA5/..\xA5/escape.txt", {}},
        {"a/\xA5", {}},
        {"../a", {}},
        {"a/..", {}},
        {"a/.../b", {}},
        {"a/.. /b", {}},
        {"C:a", {}},
        {"C:\\a", {}},
        {"/a", {}},
        {"\\\\server\\a", {}},
        {"a//b", {}},
        {"a/", {}},
        {"a\tb", {}},
        {"a\x1F", {}},
        {"a?", {}},
        {".", {}},
        {"", {}},
    };
    for (const auto& [path, names] : cases)
        CHECK_MESSAGE(namesWithin(path) == names, path);
}

TEST_CASE("a file is replaced whole or not at all") {
    const test::TempFolder folder;
    const std::string path = folder / "USER.LRN";
    test::writeText(path + ".new", "mine"); // a name that a save could think its own
    REQUIRE(replaceFile(path, asBytes("one"), Backup::tilde));
    REQUIRE(replaceFile(path, asBytes("two"), Backup::tilde));
    CHECK(test::fileText(folder / "USER.~RN") == "one");
    CHECK(test::fileText(path + ".new") == "mine");

    std::filesystem::create_directory(draftPathOf(path));
    CHECK_FALSE(replaceFile(path, asBytes("three"), Backup::tilde));
    CHECK(test::fileText(path) == "two");
    CHECK(test::fileText(folder / "USER.~RN") == "one");
    CHECK_FALSE(readFile(folder.path()));
}

TEST_CASE("a file is replaced only while it holds what was read") {
    const test::TempFolder folder;
    const std::string path = folder / "USER.DIC";
    REQUIRE(replaceFile(path, asBytes("read"), Backup::none));
    CHECK(replaceFileHolding(path, asBytes("read"), asBytes("new"), Backup::tilde));
    CHECK(test::fileText(path) == "new");
    CHECK(test::fileText(folder / "USER.~IC") == "read");

    // Another program added to it since.
    CHECK_FALSE(replaceFileHolding(path, asBytes("read"), asBytes("newer"), Backup::tilde));
    CHECK(test::fileText(path) == "new");
    CHECK_FALSE(fileExists(draftPathOf(path)));
}
