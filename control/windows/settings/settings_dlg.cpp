// The window of the settings dialog: its tabs, its four buttons, and its comings and goings.
#include "control/windows/settings/settings_dlg.h"

#include "control/app/centre.h"
#include "control/ui/dialogs.h"
#include "control/ui/popup.h"
#include "control/windows/menu/launch.h"
#include "control/windows/menu/popup_menu.h"
#include "control/windows/settings/input_page.h"
#include "control/windows/settings/window_page.h"

#include <array>
#include <utility>

namespace kavel {
namespace {

constexpr int columns = 60;
constexpr int rows = 20;
constexpr Cells firstTab{1, 0, 14};
constexpr Cells pageArea{1, SettingsPage::firstRow, columns - 2, SettingsPage::rows - 1};
constexpr std::string_view tabLabels[] = {"輸入法與鍵盤", "輸入視窗"};

bool fitsOnScreen(const Font& font, int spacing) {
    constexpr int rowsOfTitleAndBorder = 2;
    const Rect screen = screenRect();
    return columns * (font.width() + spacing) < screen.width &&
           (rows + rowsOfTitleAndBorder) * (font.height() + spacing) <= screen.height;
}

// The enlarged font gets more room round it, where the screen has it.
int spacing() {
    constexpr int extra = 2;
    return hasExtraDlgFont() && fitsOnScreen(dialogFont(), extra) ? extra : 0;
}

class SettingsDlgWnd final : public popBase, PageHost {
public:
    SettingsDlgWnd();

    bool isInUse() const { return isOpen() || aside_; }
    void selectPage(int index);
    // As Cancel does.
    void close() override;
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;

    std::string title() const override { return "設定選項"; }
    Size extraBorder() const override { return {0, 8}; }
    // The buttons must stay in reach, not least to switch the enlarged font off again.
    const Font& getFont() const override {
        return fitsOnScreen(dialogFont(), 0) ? dialogFont() : windowFont();
    }
    int charWidth() const override { return popBase::charWidth() + spacing(); }
    int charHeight() const override { return popBase::charHeight() + spacing(); }

private:
    Size getClientSize() const override { return cellsToSize(columns, rows); }
    void fitToScreen() override;
    void paintContents(const Canvas& canvas) override;

    wndBase& window() override { return *this; }
    void pageChanged() override;
    void runChooser(const std::function<void(HWND owner)>& chooser) override;

    void stepAsideFor(const std::function<void()>& work);
    void applyPages();
    void accept();

    TabStrip tabs_{*this};
    InputPage inputPage_{*this};
    WindowPage windowPage_{*this};
    const std::array<SettingsPage*, std::size(tabLabels)> pages_{&inputPage_, &windowPage_};
    TXT_BTN ok_{*this};
    TXT_BTN cancel_{*this};
    TXT_BTN apply_{*this};
    TXT_BTN help_{*this};
    bool placed_ = false;
    bool aside_ = false;
};

SettingsDlgWnd::SettingsDlgWnd() {
    tabs_.setup(firstTab, tabLabels);
    tabs_.onSelect = [this](int index) { selectPage(index); };

    const struct {
        TXT_BTN& button;
        Label label;
        std::function<void()> onClick;
    } buttons[] = {
        {ok_, {2, rows - 1, "確定", 8}, [this] { accept(); }},
        {cancel_, {11, rows - 1, "取消", 8}, [this] { close(); }},
        {apply_, {columns - 21, rows - 1, "套用", 8}, [this] { stepAsideFor([this] { applyPages(); }); }},
        {help_, {columns - 12, rows - 1, "輔助說明", 10}, showHelpMenu},
    };
    for (const auto& [button, label, onClick] : buttons) {
        button.setup({label.column, label.row, label.columns}, label.text);
        button.adjust({0, -5}, {0, 3});
        button.onClick = onClick;
    }
    apply_.setDimmed(true);
}

void SettingsDlgWnd::selectPage(int index) {
    tabs_.select(index);
    controls().setFocus(nullptr);
    for (SettingsPage* page : pages_)
        page->setShown(page == pages_[index]);
}

void SettingsDlgWnd::close() {
    const bool wasOpen = isOpen();
    popBase::close();
    if (wasOpen)
        windowPage_.cancel();
}

bool SettingsDlgWnd::onImeKey(std::uint16_t key, std::int32_t keyData) {
    if (key == keycode::enter)
        accept();
    else if (key == keycode::tab)
        selectPage((tabs_.selected() + 1) % std::ssize(pages_));
    else
        return popBase::onKey(key) || pages_[tabs_.selected()]->onKey(centre().keystroke(key, keyData));
    return true;
}

// It comes back to where the user has put it.
void SettingsDlgWnd::fitToScreen() {
    if (std::exchange(placed_, true))
        setPos(getWindowRect().keptInside(screenRect()).corner());
    else
        popBase::fitToScreen();
}

void SettingsDlgWnd::paintContents(const Canvas& canvas) {
    tabs_.drawPage(canvas, pageArea);
    pages_[tabs_.selected()]->paint(canvas);
}

void SettingsDlgWnd::pageChanged() {
    apply_.setDimmed(false);
    invalidate();
}

// A new input method closes every pop-up, and so does the application's losing the focus. The dialog
// leaves the pool for such work, which would else cancel it.
void SettingsDlgWnd::stepAsideFor(const std::function<void()>& work) {
    aside_ = true;
    popBase::close();
    guarded(work);
    aside_ = false;
    if (!open())
        windowPage_.cancel();
}

void SettingsDlgWnd::runChooser(const std::function<void(HWND owner)>& chooser) {
    releaseApplication();
    const HWND application = GetForegroundWindow();
    stepAsideFor([&] {
        setDisplayHidden(true);
        guarded([&] { chooser(centre().window()); });
        SetForegroundWindow(application);
        setDisplayHidden(false);
    });
}

void SettingsDlgWnd::applyPages() {
    for (SettingsPage* page : pages_)
        page->apply();
    apply_.setDimmed(true);
}

void SettingsDlgWnd::accept() {
    popBase::close();
    applyPages();
}

// The last one is kept until the next opens, so that none is destroyed under its own handlers.
std::unique_ptr<SettingsDlgWnd> dialog;

} // namespace

void openSettingsDlg(SettingsTab tab) {
    if (dialog && dialog->isInUse())
        return;
    if (!guarded(false, [] { return dialog = std::make_unique<SettingsDlgWnd>(), true; }))
        return showMsgBox("記憶體不足！\n請結束一些應用軟體後再執行");
    dialog->selectPage(static_cast<int>(tab));
    dialog->open(Slide::upwards);
}

} // namespace kavel
