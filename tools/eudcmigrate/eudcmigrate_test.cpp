#include "support/formats/big5_tables.h"
#include "support/formats/key_table.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"
#include "tests/driver/typing.h"
#include "tests/support/test.h"
#include "tools/eudcmigrate/test_dictionary.h"

using namespace kavel;

namespace {

constexpr char16_t firstPrivateUse = 0xE000;
constexpr Big5Char firstUserDefined = Big5Char::fromNumber(0xFA40);

void configure(const eudc::DictionaryKind& kind, const std::string& path, std::vector<std::size_t> numbers) {
    test::writeText(path, test::dictionaryFile(kind, {{firstPrivateUse, std::move(numbers)}}));
    REQUIRE(writeValue(createKey(HKEY_CURRENT_USER, kind.registryKey).get(), kind.registryValue, path));
}

std::string installedKeys(const KeyTableLayout& layout) {
    const KeyTable table = KeyTable::parse(readFile(getAppFullPath(layout.fileName)).value(), layout).value();
    CHECK(table.records.size() > 13000);
    std::string keys;
    for (const KeyRecord& record : table.records)
        keys += record.character == firstUserDefined ? record.keys : "";
    return keys;
}

} // namespace

TEST_CASE("the user's own character gets into the installed tables") {
    const test::TempFolder folder;
    configure(eudc::dictionaryKinds[0], folder / "zhuyin.dic", {7, 22, 0, 40});
    configure(eudc::dictionaryKinds[3], folder / "cangjie.dic", {15, 14, 6, 1, 1});

    CHECK(test::Program(getAppFullPath("Utils\\eudcmigrate.exe")).exitCode() == 0);

    CHECK(installedKeys(zhuyinTableLayout) == "su3");
    CHECK(installedKeys(pinyinTableLayout) == "ni3");
    CHECK(installedKeys(cangjieTableLayout) == "ONFAA");
    CHECK(loadTBL<fakeB5Tbl>("SPKTAB\\B5EFAKEB5.TBL")->map(firstUserDefined) == "你"_b5);

    const test::Typist notepad({{"ImeID", 3}});
    test::type("onfaa \n");
    CHECK(notepad.textOnceItIs(L"\uE000") == std::wstring(1, firstPrivateUse));
}
