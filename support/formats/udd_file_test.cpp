#include "support/formats/udd_file.h"

#include "tests/support/test.h"

using namespace kavel;
using namespace std::literals;

namespace {

std::string v2File(char count, std::string_view body) {
    return count + "\0\0\0"s + static_cast<char>(body.size()) + "\0\0\0\x1ATRANSMUT V2.0"s +
           std::string(body);
}

std::string padded(std::string text, std::size_t size) {
    text.resize(size, ' ');
    return text;
}

using Entries = std::vector<UddEntry>;

} // namespace

TEST_CASE("a phrase file is written and read byte for byte") {
    const UddFile file{{{"hi", "你好 嗎"}, {"x", "許"}}};
    const std::string bytes = v2File(2, "hi 你好 嗎\0x 許\0"sv);
    CHECK(asText(file.serialize()) == bytes);
    CHECK(UddFile::parse(asBytes(bytes))->entries == file.entries);
    CHECK(UddFile::parse(UddFile{}.serialize())->entries.empty());
    CHECK(UddFile::parse(asBytes(v2File(1, "a b\tc")), UddFile::separatorOf("my.sdd"))->entries ==
          Entries{{"a b", "c"}});
}

TEST_CASE("a phrase file's header is not trusted") {
    CHECK(UddFile::parse(asBytes(v2File(100, "a b\0lone\0c d"sv)))->entries ==
          Entries{{"a", "b"}, {"lone", ""}, {"c", "d"}});
    CHECK(UddFile::parse(asBytes(v2File(1, std::string(25, 'k') + " b\0c d\0"s)))->entries ==
          Entries{{std::string(20, 'k'), "b"}});
    const std::string whole = v2File(1, "a b\0"sv);
    CHECK_FALSE(UddFile::parse(asBytes(whole).first(whole.size() - 1)));
    test::forEachDamagedCopy(asBytes(whole), [](ByteView bytes) { UddFile::parseAnyVersion(bytes); });
}

TEST_CASE("other versions of the phrase file are read only on request") {
    const std::string old = padded("\x1ATRANSMUT V1.0", 62) + padded("hi", 20) + padded("你好\0junk"s, 42) +
                            std::string(20, 'k') + std::string(42, 'p') + "cut";
    CHECK(UddFile::versionOf(asBytes(old)) == UddVersion::v1);
    CHECK_FALSE(UddFile::parse(asBytes(old)));
    CHECK(UddFile::parseAnyVersion(asBytes(old))->entries ==
          Entries{{"hi", "你好"}, {std::string(20, 'k'), std::string(42, 'p')}});

    std::string later = v2File(0, "");
    later.back() = '1';
    CHECK_FALSE(UddFile::parse(asBytes(later)));
    CHECK(UddFile::parseAnyVersion(asBytes(later)));
    later[8] = ' ';
    CHECK_FALSE(UddFile::parseAnyVersion(asBytes(later)));
}
