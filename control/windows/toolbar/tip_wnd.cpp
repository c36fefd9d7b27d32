// The tips, and where one appears.
#include "control/windows/toolbar/tip_wnd.h"

#include "control/ui/wnd_table.h"

KAVEL_EXPORT LRESULT CALLBACK tipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr UINT_PTR closingTimer = 2;
constexpr UINT tipMs = 1800;

struct Tip {
    ToolbarButton button;
    std::string_view text;
};

constexpr Tip tips[] = {
    {ToolbarButton::logo, "版本說明"},         {ToolbarButton::menu, "主選單"},
    {ToolbarButton::language, "中英狀態"},     {ToolbarButton::fullWidth, "半形/全形"},
    {ToolbarButton::symbols, "符號表"},        {ToolbarButton::outputCode, "輸出碼"},
    {ToolbarButton::syncTalk, "同步發音開關"}, {ToolbarButton::speak, "整篇發音"},
};

} // namespace

TipWnd::TipWnd() : subBase({L"KavelTipWnd", L"圖示控制視窗", tipWndProc}) {
    setWndObject(WndId::tip, *this);
}

// The timer goes with the old window, so the tip does too.
bool TipWnd::create(HWND owner) {
    setVisible(false);
    return subBase::create(owner);
}

void TipWnd::showTip(ToolbarButton button) {
    const auto tip = std::ranges::find(tips, button, &Tip::button);
    text_ = tip == std::end(tips) ? std::string_view() : tip->text;
    updateShow(true);
    raise();
    SetTimer(getHwnd(), closingTimer, tipMs, nullptr);
}

void TipWnd::close() {
    KillTimer(getHwnd(), closingTimer);
    subBase::close();
}

void TipWnd::onTimer(UINT_PTR id) {
    if (id == closingTimer)
        close();
}

void TipWnd::fitToScreen() {
    constexpr int roomBelow = 10;
    const Point mouse = cursorPosition();
    const Rect area = workArea();
    Rect place = Rect::at({mouse.x, mouse.y + charHeight()}, getWindowRect().size());
    if (place.bottom() + roomBelow > area.bottom())
        place.y = mouse.y - 2 * charHeight();
    setPos(place.keptInside(area).corner());
}

void TipWnd::paintFrame(const Canvas& canvas) {
    canvas.fillRectColor(getOwnRect(), colors::note.fill);
    canvas.drawFrame(getOwnRect(), bevels::black);
}

void TipWnd::paintContents(const Canvas& canvas) {
    canvas.drawText(getClientRect(), text_, colors::note.ink, Align::centre);
}

} // namespace kavel
