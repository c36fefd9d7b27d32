#include "support/formats/idiom_file.h"
#include "support/formats/stroke_table.h"
#include "tests/support/test.h"

using namespace kavel;
using Phrases = std::vector<std::string>;

TEST_CASE("the idiom file is scrambled behind its header, and is searched by the first character") {
    const IdiomFile file{{"一心一意", "一目了然", "人山人海"}};
    const Bytes bytes = file.serialize();
    CHECK(asText(bytes).starts_with(std::string_view("\3\0\0\0\x1B\0\0\0\xA4\x41\xA6", 11)));

    const IdiomFile read = IdiomFile::parse(bytes).value();
    CHECK(read.phrases == file.phrases);
    CHECK(read.startingWith("一"_b5).size() == 2);
    CHECK(read.startingWith("人"_b5).front() == "人山人海");
    CHECK(read.startingWith("心"_b5).empty());
}

TEST_CASE("the idiom file's header is not trusted") {
    Bytes bytes = IdiomFile{{"人山人海", "一心一意"}}.serialize();
    bytes[3] = std::byte{0x7F}; // the count
    bytes.pop_back();           // the last NUL
    CHECK_FALSE(IdiomFile::parse(bytes));
    bytes[4] = static_cast<std::byte>(bytes.size() - 8);
    CHECK(IdiomFile::parse(bytes).value().phrases == Phrases{"一心一意", "人山人海"});
    test::forEachDamagedCopy(bytes, [](ByteView copy) { IdiomFile::parse(copy); });
}

TEST_CASE("a stroke table that is cut short, or has a character without strokes, is refused") {
    Bytes bytes = StrokeTable{{{parseSyllable("ㄏㄠˇ"), "好"_b5, 6}}}.serialize();
    CHECK(StrokeTable::parse(bytes).value().records.at(0).character == "好"_b5);
    CHECK_FALSE(StrokeTable::parse(ByteView(bytes).first(4)));
    bytes.back() = {};
    CHECK_FALSE(StrokeTable::parse(bytes));
}
