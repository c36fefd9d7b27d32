// The table of gestures.
#include "tests/soak/gestures.h"

#include "control/app/settings.h"
#include "control/input/kinds.h"
#include "support/formats/key_table.h"
#include "support/win/install_folder.h"

namespace kavel::soak {
namespace {

using namespace test;

constexpr int editingKeys[] = {VK_BACK,  VK_BACK, VK_DELETE, VK_LEFT,   VK_LEFT,    VK_LEFT,  VK_RIGHT,
                               VK_UP,    VK_DOWN, VK_DOWN,   VK_HOME,   VK_END,     VK_TAB,   VK_ESCAPE,
                               VK_PRIOR, VK_NEXT, VK_SPACE,  VK_RETURN, VK_NUMPAD1, VK_INSERT};
constexpr int ctrlKeys[] = {'0',      '1',      '3',         '5',          '7',          '9',
                            'Q',      VK_F1,    VK_OEM_PLUS, VK_OEM_MINUS, VK_OEM_COMMA, VK_OEM_PERIOD,
                            VK_OEM_4, VK_OEM_5, VK_UP,       VK_DOWN};
constexpr std::string_view ctrlAltKeys = "ABCDEGHIKLMOQVWX";

InputKind inputKind() {
    return inputKindOf(setting::ImeID.get());
}

std::string randomKeys(Dice& dice, int most, char first, char last) {
    std::string keys(dice.between(1, most), '\0');
    for (char& key : keys)
        key = static_cast<char>(dice.between(first, last));
    return keys;
}

// The keys of every ideograph, with the blank that ends those that have no tone key.
std::vector<std::string> keysIn(const KeyTableLayout& layout, std::string_view toneKeys) {
    const KeyTable table = KeyTable::parse(readFile(getAppFullPath(layout.fileName)).value(), layout).value();
    std::vector<std::string> all;
    for (const KeyRecord& record : table.records) {
        const bool ended = toneKeys.find(record.keys.back()) != toneKeys.npos;
        if (!record.character.isSymbol())
            all.push_back(toLowerAscii(record.keys) + (ended ? "" : " "));
    }
    return all;
}

std::string keysOfCharacter(Dice& dice) {
    static const std::vector<std::string> pinyin = keysIn(pinyinTableLayout, "12345");
    static const std::vector<std::string> cangjie = keysIn(cangjieTableLayout, "");
    if (inputKind() == InputKind::zhuyin)
        return zhuyinSyllable(dice);
    return dice.pick(inputKind() == InputKind::pinyin ? pinyin : cangjie);
}

void typeKeys(User& user, const std::string& keys) {
    user.report.step("type " + keys);
    user.desk.returnToApplication();
    user.desk.type(keys);
}

void pressKey(User& user, std::initializer_list<int> modifiers, int key) {
    std::string step = "press";
    for (const int modifier : modifiers)
        step += ' ' + std::to_string(modifier);
    user.report.step(step + ' ' + std::to_string(key));
    user.desk.returnToApplication();
    modifiers.size() == 0 ? user.desk.press(key) : user.desk.press(modifiers, key);
}

void typeWords(User& user) {
    std::string keys;
    for (int characters = user.dice.between(1, 6); characters > 0; --characters)
        keys += keysOfCharacter(user.dice);
    typeKeys(user, keys);
}

void chooseAnotherWord(User& user) {
    pressKey(user, {}, user.dice.oneIn(3) ? VK_UP : VK_DOWN);
    typeKeys(user, randomKeys(user.dice, 1, '1', '5'));
}

// Chance alone would seldom be in the mode that people use most.
void returnToZhuyin(User& user) {
    if (!user.desk.isChinese())
        pressKey(user, {}, VK_CAPITAL);
    for (int tries = 2; tries > 0 && (inputKind() != InputKind::zhuyin || setting::HsuID.isOn()); --tries)
        pressKey(user, {VK_CONTROL}, VK_OEM_5);
}

// Mostly in the window that is in front, so that a menu or a dialog gets a run of clicks.
std::optional<POINT> aim(User& user, const std::string& step) {
    const std::vector<HWND> targets = user.desk.targets();
    if (targets.empty())
        return std::nullopt;
    const HWND window = user.dice.oneIn(2) ? user.dice.pick(targets) : targets.front();
    const RECT rect = screenRectOf(window);
    if (IsRectEmpty(&rect))
        return std::nullopt;
    const POINT point{user.dice.between(rect.left, rect.right - 1),
                      user.dice.between(rect.top, rect.bottom - 1)};
    char className[MAX_PATH] = {};
    GetClassNameA(window, className, MAX_PATH);
    user.report.step(step + ' ' + className + ' ' + std::to_string(point.x - rect.left) + ',' +
                     std::to_string(point.y - rect.top));
    return point;
}

void clickAround(User& user) {
    for (int clicks = user.dice.between(1, 5); clicks > 0; --clicks) {
        const Button button = user.dice.oneIn(10) ? Button::right : Button::left;
        if (const std::optional<POINT> point = aim(user, button == Button::left ? "click" : "right click"))
            user.desk.click(*point, button);
    }
}

void dragSomething(User& user) {
    constexpr int reach = 200;
    if (const std::optional<POINT> from = aim(user, "drag"))
        user.desk.drag(
            *from, {from->x + user.dice.between(-reach, reach), from->y + user.dice.between(-reach, reach)});
}

void switchApplication(User& user) {
    user.report.step("switch");
    user.desk.switchApplication();
}

struct Gesture {
    int weight;
    void (*make)(User&);
};

constexpr Gesture gestures[] = {
    {80, typeWords},
    {16, [](User& user) { typeKeys(user, randomKeys(user.dice, 5, ' ', '~')); }},
    {50, [](User& user) { pressKey(user, {}, user.dice.pick(editingKeys)); }},
    {4, [](User& user) { pressKey(user, {VK_SHIFT}, user.dice.pick(editingKeys)); }},
    {12, chooseAnotherWord},
    {10, [](User& user) { pressKey(user, {VK_CONTROL}, user.dice.pick(ctrlKeys)); }},
    {5,
     [](User& user) {
         pressKey(user, {VK_CONTROL, VK_MENU}, user.dice.pick(ctrlAltKeys));
     }},
    {2, [](User& user) { pressKey(user, {}, VK_CAPITAL); }},
    {4, returnToZhuyin},
    {16, clickAround},
    {3, dragSomething},
    {3, switchApplication},
};

} // namespace

void makeGesture(User& user) {
    static const std::vector<const Gesture*> lots = [] {
        std::vector<const Gesture*> all;
        for (const Gesture& gesture : gestures)
            all.insert(all.end(), gesture.weight, &gesture);
        return all;
    }();
    user.dice.pick(lots)->make(user);
    user.desk.settle();
}

std::string zhuyinSyllable(Dice& dice) {
    static const std::vector<std::string> zhuyin = keysIn(zhuyinTableLayout, "3467");
    return dice.pick(zhuyin);
}

bool typesStandardZhuyin() {
    return inputKind() == InputKind::zhuyin && !setting::HsuID.isOn() && setting::Expert.isOn() &&
           setting::KbdID.get() == setting::KbdID.fallback;
}

} // namespace kavel::soak
