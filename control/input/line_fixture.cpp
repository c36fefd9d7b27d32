// The fixture's few characters.
#include "control/input/line_fixture.h"

#include "support/text/pinyin.h"

namespace kavel::test {
namespace {

constexpr std::pair<std::string_view, std::string_view> syllables[] = {
    {"ㄋㄧˇ", "你妳擬"}, {"ㄋㄧˊ", "泥"}, {"ㄏㄠˇ", "好"}, {"ㄓㄨㄥ", "中鐘"}, {"ㄓㄤ", "張"}, {"#<", "，"},
};

std::unique_ptr<tblBase> tableOf(InputKind kind) {
    std::vector<TableEntry> entries;
    std::unique_ptr<tblBase> table;
    if (kind == InputKind::cangjie) {
        table = std::make_unique<CjTable>();
        entries = {{"A", "日"},    {"A", "曰"},   {"HAPI", "的"}, {"HQI", "我"},
                   {"HQPI", "牠"}, {"ONF", "你"}, {"VND", "好"},  {"XYAMB", "龜"}};
    } else if (kind == InputKind::phrases) {
        table = std::make_unique<UddTable>("");
        entries = {{"ad", "台北\\n信義路"}, {"hi", "你好"}, {"his", "他的"}, {"ta", "謝謝"}, {"tb", "多謝"}};
    } else {
        const bool pinyin = kind == InputKind::pinyin;
        table = pinyin ? std::unique_ptr<tblBase>(new PyTable) : std::make_unique<PhTable>();
        for (const auto& [reading, characters] : syllables)
            if (const Pcode14 code = parseSyllable(reading); code.isSyllable())
                for (const std::string_view character : splitChars(characters))
                    entries.push_back(
                        {pinyin ? pinyinKey(code) : zhuyinToKeys(reading), std::string(character)});
    }
    table->assign(std::move(entries));
    return table;
}

} // namespace

LineFixture::LineFixture(InputKind kind) : table_(tableOf(kind)) {
    engine.application = &application;
    if (usesPhoneticEngine(kind))
        for (const auto& [reading, characters] : syllables)
            engine.homophones[parseSyllable(reading)] = characters;
    if (kind == InputKind::pinyin)
        engine.keyboard.setKeyboardMethod(static_cast<int>(KeyboardMethod::pinyin), "", "");
    line_ = makeInputLine(kind, {engine, *this, voice_, options, *table_, nullptr});
}

void LineFixture::useKeyboard(int layout) {
    options.hsu = layout == layoutId::hsu;
    options.layout.select(options.hsu ? layoutId::standard : layout, "");
    const KeyboardMethod method = options.hsu ? KeyboardMethod::letters : KeyboardMethod::standard;
    engine.keyboard.setKeyboardMethod(static_cast<int>(method), std::string(options.layout.keyOrder()), "");
}

void LineFixture::type(std::string_view keys) {
    for (const char key : keys)
        line_->onKey(keystrokeOf(key == '\n' ? keycode::enter : key, keycode::plain, {}, options.capsLock));
}

} // namespace kavel::test
