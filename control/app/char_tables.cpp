// Loading the character tables, and a character's forms in UTF-16.
#include "control/app/char_tables.h"

#include "support/win/code_page.h"
#include "support/win/install_folder.h"

namespace kavel {
namespace {

template <typename Table>
const Table& loadOnce(std::optional<Table>& table) {
    if (!table)
        table = loadTBL<Table>().value_or(Table{});
    return *table;
}

char16_t onlyUnitOf(const std::wstring& text) {
    return text.size() == 1 && text.front() != L'?' ? static_cast<char16_t>(text.front()) : 0;
}

} // namespace

bool CharTables::load() {
    std::optional<b5Base> base = loadTBL<b5Base>();
    std::optional<b5UniTbl> unicode = loadTBL<b5UniTbl>();
    if (!base || !unicode)
        return false;
    base_ = std::move(*base);
    unicode_ = std::move(*unicode);
    soundAlikes_ = loadTBL<fakeB5Tbl>(std::string("SPKTAB\\") + fakeB5Tbl::fileName).value_or(fakeB5Tbl{});
    return true;
}

const gbInfTbl& CharTables::gb() {
    return loadOnce(gb_);
}

const phoneticTbl& CharTables::readings() {
    return loadOnce(readings_);
}

char16_t CharTables::toUtf16(Big5Char character) const {
    const std::optional<char16_t> unit = unicode_.lookup(character);
    return unit ? *unit : onlyUnitOf(widen(character.text()));
}

char16_t CharTables::toSimplifiedUtf16(Big5Char character) {
    if (!glyphswap_)
        glyphswap_.emplace();
    const std::string gbText =
        glyphswap_->toGb(character.text()).value_or(base_.toGB(character.text(), false));
    switch (const char16_t unit = onlyUnitOf(widen(gbText, CodePage::gb))) {
    case 0:
        return toUtf16(character);
    // GB2312 has these too, but they are not the forms that people write.
    case u'麽':
        return u'么';
    case u'叁':
        return u'参';
    default:
        return unit;
    }
}

} // namespace kavel
