#include "support/formats/notes_file.h"
#include "support/formats/symbol_table.h"
#include "tests/support/test.h"

using namespace kavel;

TEST_CASE("a symbol table is written back with two blanks between its words") {
    const SymbolTable table = SymbolTable::parse("括號 （   ） \r\n\r\n 甲 乙\n很長的類別名稱  ○");
    REQUIRE(table.categories.size() == 4);
    CHECK(table.categories[2] == SymbolCategory{"", {"甲", "乙"}});
    CHECK(table.serialize() == "括號  （  ）\r\n\r\n  甲  乙\r\n很長的類別名稱  ○\r\n");
}

TEST_CASE("a note stays on one line, below both header lines, and replaces its day's") {
    NotesFile file = NotesFile::parse("only one header");
    file.setNote({2027, 1, 5}, "old");
    file.setNote({2026, 12, 31}, "跨年");
    file.setNote({2027, 1, 5}, " 買菜\r\n繳費\r\n");
    CHECK(file.serialize() == "only one header\r\n\r\n20270105 買菜 繳費\r\n20261231 跨年\r\n");
    CHECK(NotesFile::parse(file.serialize()).notes == file.notes);

    file.header.emplace_back("second");
    const NotesFile read = NotesFile::parse(file.serialize() + "  \r\n20260101");
    CHECK(read.header == std::vector<std::string>{"only one header", "second"});
    CHECK(read.notes.size() == 3);
    CHECK(read.noteFor({2026, 12, 31}) == "跨年");
    CHECK(read.noteFor({2026, 1, 1}).empty());
}
