// Carrying out the switches of typing.
#include "control/app/input_settings.h"

#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/app/last_words.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/environments.h"
#include "control/input/input_line.h"
#include "control/input/input_options.h"
#include "control/input/voice.h"
#include "control/tables/code_table.h"
#include "control/ui/dialogs.h"
#include "control/ui/popup.h"
#include "control/windows/keyboard/keyboard.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/toolbar/toolbar.h"
#include "support/win/install_folder.h"

#include <array>
#include <utility>

namespace kavel {
namespace {

// By KbdID, from that of the standard keyboard on.
constexpr std::string_view layoutNames[] = {"注音-標準", "注音-許氏", "注音-倚天", "注音-IBM",
                                            "注音-國喬", "注音-精業", "注音-神通", "注音-自定"};

std::string userKeyFile() {
    const std::string chosen = setting::KBdef.get();
    return chosen.empty() ? getAppFullPath(userKeyFileName) : chosen;
}

// Hsu's keyboard is a switch of its own, and the user's cannot be had without the file that the engine reads.
int usableLayout(int id, const InputOptions& options) {
    const bool lacksFile = id == layoutId::userDefined && !options.userKeyOrder;
    return id == layoutId::hsu || lacksFile ? layoutId::standard : id;
}

int spaceCycleLength(int choice) {
    if (choice <= 0)
        return 0;
    return choice == 2 ? InputOptions::longCycle : InputOptions::shortCycle;
}

// Asked for while its file cannot serve, the user's keyboard gives way to the standard one. That is
// said once, until the file serves again or another keyboard is chosen.
void reportUnusableUserKeys(const InputOptions& options) {
    static bool told = false;
    const bool unusable = centre().inputKind() == InputKind::zhuyin && !options.hsu &&
                          setting::KbdID.get() == layoutId::userDefined && !options.userKeyOrder;
    if (unusable && !told) {
        const std::string path = getAppFullPath(userKeyFileName);
        const TableStatus status = fileExists(path) ? TableStatus::damaged : TableStatus::missing;
        showComplaint(tableStatusText(status, path) + "改用標準鍵盤");
    }
    told = unusable;
}

KeyboardMethod keyboardMethodOf(const InputOptions& options) {
    if (centre().inputKind() == InputKind::pinyin)
        return KeyboardMethod::pinyin;
    if (options.hsu)
        return KeyboardMethod::letters;
    return options.usesUserLayout() ? KeyboardMethod::userDefined : KeyboardMethod::standard;
}

void applyEnvSetting() {
    kvDLL& link = centre().link();
    std::array<int, environmentCount> assigned{};
    for (int place = 0; place < environmentCount; ++place)
        assigned[place] = link.getKavelEnvAssign(place);
    const EnvironmentChoice choice = chooseEnvironments(setting::Env.get(), assigned);
    for (const int context : choice.dropped)
        link.deChooseKavelEnv(context);
    for (const int context : choice.chosen)
        link.chooseKavelEnv(context);
}

void showModes() {
    refreshToolbar();
    refreshKeyboard();
    inputWindow().followCaret();
}

void storeZhuyinKeyboard(bool hsu) {
    if (centre().inputKind() != InputKind::zhuyin && !selectIme(InputKind::zhuyin))
        return;
    closeAllSubWnds();
    centre().line().finishLine();
    setting::HsuID.set(hsu);
    loadImeSettings();
}

void setChinese(bool chinese) {
    InputOptions& options = centre().options();
    const bool changed = std::exchange(options.chinese, chinese) != chinese;
    sharedState().chineseMode = chinese;
    sharedState().modeWord = chinese;
    if (!changed)
        return;
    closeAllSubWnds();
    centre().line().finishLine();
    showModes();
    centre().voice().speakText(chinese ? "中文" : "英文");
}

} // namespace

void loadImeSettings() {
    InputOptions& options = centre().options();
    options.userKeyOrder = readKeyOrder(getAppFullPath(userKeyFileName));
    options.layout.select(usableLayout(setting::KbdID.get(), options), userKeyFile());
    options.hsu = setting::HsuID.isOn();
    options.tongyong = setting::PyhID.isOn();
    options.spaceCycle = spaceCycleLength(setting::SpaceCycle.get());
    options.mapId = setting::MapID.get();
    options.autoPhrase = setting::AutoPhrase.isOn();
    reportUnusableUserKeys(options);

    if (kvDLL& link = centre().link(); link.isOpen()) {
        link.setKeyboardMethod(keyboardMethodOf(options), std::string(options.layout.keyOrder()));
        link.setPinyinMethod(options.tongyong);
        link.setLearning(setting::AutoLearn.isOn());
        applyEnvSetting();
        fitLineToPad();
    }
    showModes();
}

void fitLineToPad() {
    centre().link().adjustKavelBufSize(centre().line().roomIn(inputWindow().columns()));
}

bool selectIme(InputKind kind) {
    closeAllSubWnds();
    centre().line().finishLine();
    if (kind != centre().inputKind()) {
        if (const std::optional<std::string> failure = centre().switchInputKind(kind)) {
            showComplaint(*failure);
            return false;
        }
    }
    if (isQuitting()) // the new method's engine did not start
        return false;
    setting::ImeID.set(static_cast<int>(kind));
    if (kind == InputKind::phrases)
        setting::MapID.set(MapId::none);
    setupInputKind(kind, setting::MapID.get());
    loadImeSettings();
    refreshAll();
    return true;
}

void selectHsuKeyboard(Speak speak) {
    storeZhuyinKeyboard(!setting::HsuID.isOn());
    if (speak == Speak::yes)
        centre().voice().speakText(centre().options().hsu ? "許氏鍵盤" : keyboardLayoutName());
}

void selectStdKeyboard(Speak speak) {
    storeZhuyinKeyboard(false);
    if (speak == Speak::yes)
        centre().voice().speakText(keyboardLayoutName());
}

std::string_view keyboardLayoutName() {
    const InputOptions& options = centre().options();
    const int id = options.hsu ? layoutId::hsu : options.layout.current();
    const bool named = id >= layoutId::standard && id <= layoutId::userDefined;
    return layoutNames[named ? id - layoutId::standard : 0];
}

void toggleMode() {
    setChinese(!centre().options().chinese);
}

bool isCapsLockOn() {
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

bool syncCapsLock() {
    const bool on = isCapsLockOn();
    const bool changed = std::exchange(centre().options().capsLock, on) != on;
    setChinese(!on);
    return changed;
}

void toggleFullWidth() {
    bool& fullWidth = centre().options().fullWidth;
    fullWidth = !fullWidth;
    centre().line().resetAndRedraw();
    refreshToolbar();
    centre().voice().speakText(fullWidth ? "全形" : "半形");
}

} // namespace kavel
