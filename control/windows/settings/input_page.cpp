// The input-method page: its controls, and the settings behind them.
#include "control/windows/settings/input_page.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/input/input_line.h"
#include "control/input/input_options.h"
#include "control/ui/dialogs.h"
#include "control/windows/menu/launch.h"
#include "control/windows/menu/menu_command.h"
#include "support/win/messages.h"

namespace kavel {
namespace {

constexpr Label headings[] = {{2, 1, "選擇輸入法方式"}, {2, 10, "顯示對應碼"}, {2, 14, "空白鍵功能"}};

// Each group is in the order of its setting's values.
constexpr Label methods[] = {{6, 2, "注音"}, {6, 4, "拼音"}, {6, 7, "倉頡"}, {6, 8, "片語（自訂輸入法）"}};
constexpr Label layouts[] = {{18, 2, "標準"}, {28, 2, "許氏"}, {38, 2, "倚天"}, {48, 2, "IBM "},
                             {18, 3, "國喬"}, {28, 3, "精業"}, {38, 3, "神通"}, {48, 3, "自定"}};
constexpr Label keyMaps[] = {{6, 11, "無"},        {12, 11, "注音"}, {20, 11, "通用拼音"},
                             {32, 11, "漢語拼音"}, {44, 11, "倉頡"}, {52, 11, "點字"}};
constexpr Label spaceKeys[] = {{6, 15, "空白"}, {18, 15, "快速切換前３字"}, {36, 15, "快速切換前５字"}};

constexpr Label pinyinKinds[] = {{18, 4, "華語通用拼音"}, {38, 4, "漢語拼音"}};
constexpr int tongyongPlace = 0;
constexpr int hanyuPlace = 1;

constexpr Label pinyinHintRow{4, 5, {}, 55};
constexpr const wchar_t* pinyinHints[] = {L" ※聲調請用12345或[空白]dfjs輸入，ü用v或yu取代，ci(ㄘ)",
                                          L"     可打c，si(ㄙ)可打s"};

// Nothing stands for the Big5 code, which the page does not offer.
std::optional<InputKind> kindAt(int place) {
    return place == RadioGroup::none ? std::nullopt : std::optional(inputKindOf(place + 1));
}

// Outside Zhuyin the Hsu switch only serves the hot keys, and says nothing of the user's keyboard.
int currentLayout() {
    const InputOptions& options = centre().options();
    const bool hsu =
        centre().inputKind() == InputKind::zhuyin ? options.hsu : setting::KbdID.get() == layoutId::hsu;
    const int id = hsu ? layoutId::hsu : options.layout.current();
    return id >= layoutId::standard && id <= layoutId::userDefined ? id : layoutId::standard;
}

void startLayoutEditor() {
    releaseApplication();
    openUrl("Utils\\kbdmaker.exe", "Kavel");
}

} // namespace

InputPage::InputPage(PageHost& host) : SettingsPage(host) {
    add(method_, methods);
    add(layout_, layouts);
    add(defineLayout_, {53, 3, "設定", 5}, startLayoutEditor);
    add(pinyin_, pinyinKinds);
    add(autoPhrase_, {30, 8, "片語自動輸出"});
    add(keyMap_, keyMaps);
    add(spaceKey_, spaceKeys);

    method_.selectRadio(static_cast<int>(centre().inputKind()) - 1);
    layout_.selectRadio(currentLayout() - layoutId::standard);
    pinyin_.selectRadio(setting::PyhID.isOn() ? tongyongPlace : hanyuPlace);
    autoPhrase_.setChecked(setting::AutoPhrase.isOn());
    keyMap_.selectRadio(static_cast<int>(std::clamp(setting::MapID.get(), MapId::none, MapId::braille)));
    spaceKey_.selectRadio(std::clamp<int>(setting::SpaceCycle.get(), 0, std::ssize(spaceKeys) - 1));
    followChoices();
}

void InputPage::paint(const Canvas& canvas) const {
    paintHeadings(canvas, headings);
    Rect row = rectOf(pinyinHintRow);
    for (const wchar_t* hint : pinyinHints) {
        canvas.drawText(row, getAppTxt(hint), Color::shadow);
        row.y += row.height;
    }
}

void InputPage::followChoices() {
    const std::optional<InputKind> kind = kindAt(method_.selected());
    layout_.setDimmed(kind != InputKind::zhuyin);
    pinyin_.setDimmed(kind != InputKind::pinyin);
    keyMap_.setDimmed(kind == InputKind::phrases);
    if (kind == InputKind::phrases)
        keyMap_.selectRadio(static_cast<int>(MapId::none));
}

void InputPage::store() {
    centre().line().resetAndRedraw(); // keys of a character left half typed may mean something else now
    const std::optional<InputKind> kind = kindAt(method_.selected());
    if (kind && kind != centre().inputKind() && !selectIme(*kind)) {
        method_.selectRadio(static_cast<int>(centre().inputKind()) - 1);
        followChoices();
    }
    if (kind == InputKind::zhuyin) {
        const int layout = layoutId::standard + layout_.selected();
        setting::HsuID.set(layout == layoutId::hsu);
        setting::KbdID.set(layout);
    }
    if (kind == InputKind::pinyin)
        setting::PyhID.set(pinyin_.selected() == tongyongPlace);
    setting::SpaceCycle.set(spaceKey_.selected());
    setting::AutoPhrase.set(autoPhrase_.isChecked());
    applyKeyMap(MapId{keyMap_.selected()}, pinyin_.selected() == tongyongPlace);
    loadImeSettings();
}

} // namespace kavel
