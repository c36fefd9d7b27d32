// The menus as tables, and the building and tracking of one.
#include "control/windows/menu/popup_menu.h"

#include "control/app/centre.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/app/timers.h"
#include "control/ui/display_text.h"
#include "control/ui/popup.h"
#include "control/ui/wnd_table.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/menu/menu_command.h"

#include <span>

namespace kavel {
namespace {

using enum MenuCommand;

struct Item {
    std::string_view text; // a hot key follows it after a tab
    MenuCommand command = none;
    bool (*isTicked)() = nullptr;
    bool (*isPresent)() = nullptr;
    const Item* submenu = nullptr;
    std::size_t submenuSize = 0;
};

constexpr Item submenu(std::string_view text, std::span<const Item> items) {
    return {.text = text, .submenu = items.data(), .submenuSize = items.size()};
}

template <const IntSetting& switched, int value>
bool settingIs() {
    return switched.get() == value;
}

template <const IntSetting& switched>
bool isOn() {
    return switched.isOn();
}

template <OutputCode code>
constexpr Item output(std::string_view text) {
    return {text, commandFor(code), [] { return setting::OCodePg.get() == code; }};
}

template <int size>
constexpr Item keyboard(std::string_view text) {
    return {text, commandFor(smallKeyboard, size),
            [] { return setting::Large.isOn() && setting::KBMode.get() == size; }};
}

bool offersIdioms() {
    return centre().inputKind() != InputKind::phrases && inputWindow().isExpert();
}

bool offersSymbols() {
    return readCountry() != countryChina;
}

constexpr Item outputMenu[] = {
    {"顯示帶調符號", toggleToneMarks, settingIs<setting::ShowTone, 1>},
    output<OutputCode::simplified>("簡體字\tCtrl-Alt-G"),
    output<OutputCode::traditional>("正體字\tCtrl-Alt-G"),
    output<OutputCode::zhuyin>("注音碼"),
    output<OutputCode::tongyong>("通用拼音碼"),
    output<OutputCode::hanyu>("漢語拼音碼"),
    output<OutputCode::braille>("點字碼"),
    output<OutputCode::traditionalTongyong>("正體字 + 通用拼音碼"),
    output<OutputCode::traditionalHanyu>("正體字 + 漢語拼音碼"),
    output<OutputCode::traditionalZhuyin>("正體字 + 注音碼"),
    output<OutputCode::simplifiedTongyong>("簡體字 + 通用拼音碼"),
    output<OutputCode::simplifiedHanyu>("簡體字 + 漢語拼音碼"),
    output<OutputCode::simplifiedZhuyin>("簡體字 + 注音碼"),
};

constexpr Item learningMenu[] = {
    {"近音查詢\tCtrl-Alt-W", nearSoundLookup, [] { return setting::Parloon.get() != 1; }},
    {"部首筆劃查詢\tCtrl-Alt-W", radicalLookup, settingIs<setting::Parloon, 1>},
    {"破音查詢\tCtrl-Alt-D", toggleReadings, isOn<setting::ShowPoYin>},
    {"成語查詢\tCtrl-Alt-Q", toggleIdioms, isOn<setting::IdiomW>, offersIdioms},
    {"同步發音\tCtrl-Alt-B", toggleSyncTalk, [] { return sharedState().speechOn != 0; }},
    {"整篇發音\tCtrl-Alt-V", speakClipboard},
    {"音量設定", voiceSettings},
    {"查詢Yahoo奇摩字典\tCtrl-Alt-E", webDictionary},
    {"查詢教育部國語推行委員會國語辭典\tCtrl-Alt-L", queryPage},
};

constexpr Item myDataMenu[] = {
    {"資料還原\tCtrl-Alt-I", restore},
    {"資料備份\tCtrl-Alt-O", backUp},
};

constexpr Item wordsMenu[] = {
    {"符號查詢\tCtrl+7", listSymbols, nullptr, offersSymbols},
    {"符號編輯", editSymbols, nullptr, offersSymbols},
    {"片語查詢\tCtrl+0", listPhrases},
    {"片語編輯", editPhrases},
    {"使用者詞庫查詢\tCtrl+9", listUserWords},
    {"使用者詞庫編輯", editUserWords},
    {"成語編輯", editIdioms},
    submenu("我的詞語資料", myDataMenu),
};

constexpr Item keyboardMenu[] = {
    {"無", toggleKeyboard, settingIs<setting::Large, 0>},
    keyboard<2>("大鍵盤"),
    keyboard<1>("中鍵盤"),
    keyboard<0>("小鍵盤"),
};

constexpr Item toolbarMenu[] = {
    {"隱藏", hideToolbar, nullptr, isOn<setting::ToolBar>},
    {"顯示", showToolbar, nullptr, settingIs<setting::ToolBar, 0>},
    {"大", largeToolbar, isOn<setting::TbarSIdx>},
    {"小", smallToolbar, settingIs<setting::TbarSIdx, 0>},
};

constexpr Item helpMenu[] = {
    {"完整使用手冊", manual},
    {"快速鍵表", hotKeyHelp},
    {"主要功能表", menuHelp},
};

constexpr Item mainMenu[] = {
    {"輸入法與鍵盤\tCtrl-F1", inputSettings},
    {"輸入行視窗", windowSettings},
    {"簡繁介面互換", toggleDisplayCode},
    submenu("輸出字碼\tCtrl-Alt-H", outputMenu),
    submenu("華語學習", learningMenu),
    submenu("詞語管理", wordsMenu),
    submenu("螢幕鍵盤\tCtrl-Alt-K", keyboardMenu),
    submenu("工具列", toolbarMenu),
    {"工作提醒", reminder},
    submenu("完整使用手冊", helpMenu),
};

OwnedMenu buildPopupMenu(std::span<const Item> items) {
    OwnedMenu menu(CreatePopupMenu());
    for (const Item& item : items) {
        if (item.isPresent && !item.isPresent())
            continue;
        const std::wstring text = displayText(item.text);
        if (!item.submenu) {
            const UINT tick = item.isTicked && item.isTicked() ? MF_CHECKED : MF_UNCHECKED;
            AppendMenuW(menu.get(), MF_STRING | tick, static_cast<UINT_PTR>(item.command), text.c_str());
        } else if (OwnedMenu inner = buildPopupMenu({item.submenu, item.submenuSize});
                   AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(inner.get()), text.c_str())) {
            static_cast<void>(inner.release()); // the outer menu's now
        }
    }
    return menu;
}

// The application keeps the focus, so a menu has the keys as a pop-up does: through the IME module.
// This unseen pop-up hands them on, and takes the menu with it when it is closed.
class MenuKeys final : public popBase {
public:
    void close() override {
        EndMenu();
        popBase::close();
    }

    bool onKey(std::uint16_t key) override {
        static constexpr struct Known {
            std::uint16_t code;
            WPARAM virtualKey;
        } known[] = {{keycode::up, VK_UP},        {keycode::down, VK_DOWN},    {keycode::left, VK_LEFT},
                     {keycode::right, VK_RIGHT},  {keycode::home, VK_HOME},    {keycode::end, VK_END},
                     {keycode::enter, VK_RETURN}, {keycode::escape, VK_ESCAPE}};
        if (const auto found = std::ranges::find(known, key, &Known::code); found != std::end(known))
            PostMessageW(getHwnd(), WM_KEYDOWN, found->virtualKey, 0);
        else
            close();
        return true;
    }

private:
    Size getClientSize() const override { return {}; }
};

// False when the menu cannot be built.
bool track(std::span<const Item> items) {
    constexpr UINT leftOpenMs = 50'000;
    constexpr UINT idleShowMs = leftOpenMs + 1000;
    restartIdleTimers();
    restartTimer(CentreTimer::idleShow, idleShowMs);
    restartTimer(CentreTimer::menuLeftOpen, leftOpenMs);

    const OwnedMenu menu = buildPopupMenu(items);
    if (!menu)
        return false;
    MenuKeys keys;
    keys.open();
    const Point mouse = cursorPosition();
    TrackPopupMenu(menu.get(), TPM_LEFTBUTTON | TPM_LEFTALIGN, mouse.x, mouse.y, 0,
                   findWndObject(WndId::toolbar)->getHwnd(), nullptr);
    return true;
}

} // namespace

void showPopupMenu() {
    closeAllSubWnds();
    track(mainMenu);
}

void showHelpMenu() {
    if (!track(helpMenu))
        doMenuCommand(manual);
}

} // namespace kavel
