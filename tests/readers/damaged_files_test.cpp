// The readers that have no such test beside them get cut and changed files, and what they accept is used.
#include "control/tables/descriptors.h"
#include "control/windows/idle/idle_texts.h"
#include "dictools/lexforge/word_text.h"
#include "dictools/wordforge/phrase_text.h"
#include "engine/core/user/change_files.h"
#include "engine/phonetic/tables/phonetic_base.h"
#include "engine/shape/tables/shape_base.h"
#include "speech/analysis/reading_table.h"
#include "speech/analysis/user_dictionary.h"
#include "support/formats/big5_tables.h"
#include "support/formats/stroke_table.h"
#include "support/formats/symbol_table.h"
#include "support/formats/udd_file.h"
#include "support/io/file.h"
#include "support/text/zhuyin_keys.h"
#include "support/voice/voice_files.h"
#include "tests/support/test.h"
#include "tools/eudcmigrate/eudc_dictionary.h"

#include <filesystem>

using namespace kavel;
using namespace kavel::test;

namespace {

constexpr Big5Char characters[] = {"一"_b5, "你"_b5, "龘"_b5, "，"_b5};

Bytes bytesOf(std::string_view text) {
    return {asBytes(text).begin(), asBytes(text).end()};
}

Bytes built(const std::string& name) {
    return readFile(KAVEL_TABLES_DIR "/" + name).value();
}

const TempFolder& scratch() {
    static const TempFolder folder;
    return folder;
}

// Hands `use` the table, if the file is one, with each of the characters.
template <typename Table>
std::function<void(ByteView)> parseAnd(auto use) {
    return [use](ByteView file) {
        if (const std::optional<Table> table = Table::parse(file)) {
            for (const Big5Char character : characters)
                std::invoke(use, *table, character);
        }
    };
}

void searchTable(tblBase&& table, ByteView file) {
    writeText(table.pathIn(scratch().path()), asText(file));
    table.load(scratch().path());
    for (const char* keys : {"s", "su3", "s~", "?u*"}) {
        table.lookup(keys, Match::exactOrPrefix);
        for (int i = 0; i < table.count(); ++i)
            table.findKeys(table.itemCode(i));
    }
}

void useKeyOrder(ByteView file) {
    const std::string order = parseKeyOrder(asText(file)).value_or(std::string(standardKeyOrder));
    syllableOfKeys("su3", order);
    syllableOfUserKeys("nej", order);
    isToneKey('j', order);
}

void useNotes(ByteView file) {
    constexpr NoteDate day{2024, 2, 29};
    NotesFile notes = NotesFile::parse(asText(file));
    for (const std::string& text : idleTexts(notes, day, "翠嵐", Greetings::yes))
        scrollFrame(text, 8, 9);
    notes.setNote(day, "開會");
}

void useVoiceIndex(ByteView file) {
    std::filesystem::create_directory(scratch() / speechFolderName);
    writeText(speechFilePath(scratch().path(), "V.NDX"), asText(file));
    writeText(speechFilePath(scratch().path(), "V.WAV"), "12345");
    VoiceFiles voice;
    voice.open(scratch().path(), "V");
    Samples heard;
    for (const char* key : {"a", "xa", "~"})
        voice.read(voice.find(key).value_or(0), 99, heard);
}

void useReadings(const speech::multiPcodeBase& table, Big5Char) {
    for (std::uint16_t character = 0; character < table.characterCount(); ++character) {
        for (std::uint8_t number = 0; number < speech::multiPcodeBase::maxExtendedReadings; ++number) {
            if (table.reading({character, number}))
                table.fromIdentifier(table.identifierOf({character, number}));
        }
    }
}

template <typename Tables>
std::function<void(ByteView)> readChangesFor(const char* folder) {
    const auto tables = std::make_shared<Tables>();
    REQUIRE(tables->loadTable(KAVEL_TABLES_DIR "/" + std::string(folder)));
    return [tables](ByteView file) {
        engine::readWordChanges(asText(file), tables->codes(), tables->userDialect());
        engine::readShorthandChanges(asText(file), tables->userDialect());
    };
}

void importText(ByteView file) {
    using namespace dictools;
    readDump(asText(file));
    for (const WordKeys keys : {WordKeys::none, WordKeys::zhuyin})
        readWordList(asText(file), keys);
    for (const PhraseFileKind kind : {PhraseFileKind::narrow, PhraseFileKind::utf16})
        readPhraseText(asText(file), kind);
}

void readUserCharacters(ByteView file) {
    for (const eudc::DictionaryKind& kind : eudc::dictionaryKinds)
        eudc::parseDictionary(file, kind);
}

} // namespace

TEST_CASE("no reader is harmed by a damaged file") {
    const Pcode14 ni = parseSyllable("ㄋㄧˇ");
    const std::vector<Pcode14> readings[] = {{ni}, {}, parseSyllables("ㄏㄜˊ ㄏㄢˋ"), std::vector(6, ni)};
    const Bytes changes = bytesOf("銀行 ㄧㄣˊ ㄏㄤˊ\r\n%和 ㄏㄜˊ\r\n-銀行 ㄧㄣˊ ㄏㄤˊ\r\n你好 ONF VND\r\n"
                                  "nh 你好嗎\r\n\"nh\" \"你好\"\r\n");
    const struct {
        std::string name;
        Bytes file;
        std::function<void(ByteView)> read;
    } cases[] = {
        {b5Base::fileName, built(b5Base::fileName),
         parseAnd<b5Base>([](const b5Base& table, Big5Char one) { table.toGB(one.text(), false); })},
        {b5UniTbl::fileName, b5UniTbl{{{"一"_b5, u'一'}, {"你"_b5, u'你'}}}.serialize(),
         parseAnd<b5UniTbl>(&b5UniTbl::lookup)},
        {gbInfTbl::fileName, built(gbInfTbl::fileName),
         parseAnd<gbInfTbl>([](const gbInfTbl& table, Big5Char one) { table.convertText(one.text()); })},
        {phoneticTbl::fileName, phoneticTbl{{{"一"_b5.memoryOrder(), "u   u6  u4  "}}}.serialize(),
         parseAnd<phoneticTbl>(&phoneticTbl::lookup)},
        {fakeB5Tbl::fileName, fakeB5Tbl{{{"龘"_b5, "一"_b5}}}.serialize(),
         parseAnd<fakeB5Tbl>(&fakeB5Tbl::map)},
        {StrokeTable::fileName, StrokeTable{{{ni, "你"_b5, 7}, {ni, "擬"_b5, 17}}}.serialize(),
         StrokeTable::parse},
        {"a key table",
         KeyTable{zhuyinTableLayout, {{"su3", "你"_b5}, {"su3", "擬"_b5}, {"u", "一"_b5}}}.serialize(),
         [](ByteView file) { searchTable(PhTable(), file); }},
        {"the phrases as a code table", UddFile{.entries = {{"s", "x"}, {"su3", "你好"}}}.serialize(),
         [](ByteView file) { searchTable(UddTable("USER.UDD"), file); }},
        {userKeyFileName, built(userKeyFileName), useKeyOrder},
        {SymbolTable::fileName, built(SymbolTable::fileName),
         [](ByteView file) { SymbolTable::parse(asText(file)).serialize(); }},
        {NotesFile::fileName, bytesOf("早安\r\n午安\r\n20240229 閏日\r\n20240301 三月\r\n"), useNotes},
        {"a voice's index", VoiceFiles::serialize({{"m0@o1f", {1, 2, 3}}, {"xa", {4, 5}}}).index,
         useVoiceIndex},
        {speech::multiPcodeBase::fileName, speech::multiPcodeBase(readings).serialize(),
         parseAnd<speech::multiPcodeBase>(useReadings)},
        {"the user's readings", changes, [](ByteView file) { speech::customBase4s2p::parse(asText(file)); }},
        {"phonetic changes", changes, readChangesFor<engine::PhoneticBase>("PHTAB")},
        {"Cangjie changes", changes, readChangesFor<engine::ShapeBase>("B5TAB")},
        {"words to import", changes, importText},
        {"phrases to import", bytesOf("nh 你好 您好\r\nzj 再見\r\n"), importText},
        {"user-defined characters", Bytes(1000, std::byte{2}), readUserCharacters},
    };
    for (const auto& sample : cases) {
        INFO(sample.name);
        forEachDamagedCopy(sample.file, sample.read);
    }
}
