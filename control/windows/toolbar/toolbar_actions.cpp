// What the toolbar's buttons do.
#include "control/windows/toolbar/toolbar.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/input/voice.h"
#include "control/windows/info/info_dialogs.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/menu/menu_command.h"
#include "control/windows/menu/popup_menu.h"
#include "control/windows/symbols/symbols.h"
#include "support/win/keystrokes.h"

namespace kavel {
namespace {

struct NamedCode {
    OutputCode code;
    std::string_view name;
};

constexpr NamedCode simplified{OutputCode::simplified, "簡體字"};
constexpr NamedCode traditional{OutputCode::traditional, "正體字"};

// In the order in which the button goes round them.
constexpr NamedCode outputCodes[] = {
    traditional,
    {OutputCode::zhuyin, "注音碼"},
    {OutputCode::tongyong, "通用拼音"},
    {OutputCode::hanyu, "漢語拼音"},
    {OutputCode::braille, "點字碼"},
    {OutputCode::traditionalTongyong, "正體通用"},
    {OutputCode::traditionalHanyu, "正體漢語"},
    {OutputCode::traditionalZhuyin, "正體注音"},
    {OutputCode::simplifiedTongyong, "簡體通用"},
    {OutputCode::simplifiedHanyu, "簡體漢語"},
    {OutputCode::simplifiedZhuyin, "簡體注音"},
    simplified,
};

void chooseOutput(const NamedCode& output) {
    doMenuCommand(commandFor(output.code));
    centre().voice().speakText("輸出碼" + std::string(output.name));
}

void switchSimplified() {
    chooseOutput(setting::OCodePg.get() == OutputCode::traditional ? simplified : traditional);
}

// Outside the NT family text goes out in the two character sets alone: the output button then switches
// between them, and the button of synchronised speech stays still.
bool hasTwoOutputCodes() {
    static const bool two = [] {
        OSVERSIONINFOW version{};
        version.dwOSVersionInfoSize = sizeof version;
        return GetVersionExW(&version) && version.dwPlatformId != VER_PLATFORM_WIN32_NT;
    }();
    return two;
}

// A code that the button does not go round, such as the plain Big5 of an older system, stays.
void nextOutputCode() {
    if (hasTwoOutputCodes())
        return switchSimplified();
    const auto current = std::ranges::find(outputCodes, setting::OCodePg.get(), &NamedCode::code);
    if (current == std::end(outputCodes))
        return;
    chooseOutput(current + 1 == std::end(outputCodes) ? outputCodes[0] : current[1]);
}

void switchSyncTalk() {
    if (!hasTwoOutputCodes())
        doMenuCommand(MenuCommand::toggleSyncTalk);
}

void switchExpert() {
    toggleExpert();
    centre().voice().speakText(inputWindow().isExpert() ? "自動選字" : "人工選字");
}

// The language goes with Caps Lock, and the IME module reports this key like any other. But Wine
// cannot move the host's Caps Lock, and would press ours back at the user's next key.
void switchLanguage() {
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        toggleMode();
    else
        pressKeys({VK_CAPITAL});
}

struct Action {
    ToolbarButton button;
    void (*run)();
    std::string_view spokenFirst = {};
};

constexpr Action actions[] = {
    {ToolbarButton::logo, openWebLinkPanel},
    {ToolbarButton::language, switchLanguage},
    {ToolbarButton::options, showPopupMenu, "設定"},
    {ToolbarButton::menu, showPopupMenu, "竹選單"},
    {ToolbarButton::fullWidth, toggleFullWidth},
    {ToolbarButton::syncTalk, switchSyncTalk},
    {ToolbarButton::speak, [] { doMenuCommand(MenuCommand::speakClipboard); }},
    {ToolbarButton::symbols, [] { toggleSymbolPages(); }, "符號"},
    {ToolbarButton::expert, switchExpert},
    {ToolbarButton::outputCode, nextOutputCode},
    {ToolbarButton::followCaret, toggleCaretFollowing},
    {ToolbarButton::help, showHelpMenu},
    {ToolbarButton::displayCode, [] { doMenuCommand(MenuCommand::toggleDisplayCode); }},
    {ToolbarButton::simplifiedOutput, switchSimplified},
};

} // namespace

void toolbarAction(ToolbarButton button) {
    const auto action = std::ranges::find(actions, button, &Action::button);
    if (action == std::end(actions))
        return;
    if (!action->spokenFirst.empty())
        centre().voice().speakText(action->spokenFirst);
    action->run();
}

} // namespace kavel
