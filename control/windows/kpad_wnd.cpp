// What the three forms of the pad share: painting the line, the mouse, the size and the place.
#include "control/windows/kpad_wnd.h"

#include "control/app/centre.h"
#include "control/app/input_settings.h"
#include "control/app/settings.h"
#include "control/input/input_line.h"
#include "control/ui/appearance.h"
#include "control/ui/popup.h"
#include "control/ui/trackers.h"
#include "control/ui/wnd_table.h"
#include "control/windows/idle/idle_show.h"
#include "control/windows/menu/popup_menu.h"

KAVEL_EXPORT LRESULT CALLBACK kpadWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr IntSetting WinSize{"WinSize", static_cast<int>(SizeMode::normal)};
constexpr IntSetting MaxEdit{"MaxEdit", 40};
constexpr IntSetting AdvFollow{"AdvFollow", 0};

// Asked for at every key, so it is read only once.
int& storedColumns() {
    constexpr int fewest = 36;
    constexpr int most = 400;
    static int columns = std::clamp(MaxEdit.get(), fewest, most);
    return columns;
}

SizeMode storedSizeMode() {
    const auto mode = static_cast<SizeMode>(WinSize.get());
    return mode == SizeMode::smallest || mode == SizeMode::largest ? mode : SizeMode::normal;
}

Point kpadLoadPosition(Size window) {
    const Rect screen = screenRect();
    const int usualY = GetSystemMetrics(SM_CYFULLSCREEN) - window.height - 2 * GetSystemMetrics(SM_CYFRAME);
    const Point stored{getRegInt("PositionX", (screen.width - window.width) / 2),
                       getRegInt("PositionY", usualY)};
    return Rect::at(storedPlace(stored, screen.size()), window).keptInside(screen).corner();
}

Color colorOf(Segment segment) {
    return segment == Segment::word ? Color::blue : segment == Segment::fixed ? Color::maroon : Color::green;
}

// A banner program may keep its window beside ours.
void tellBannerToFollow() {
    constexpr UINT padMoved = WM_USER + 5;
    if (const HWND banner = AdvFollow.isOn() ? FindWindowW(L"TKavelGif", nullptr) : nullptr)
        SendNotifyMessageW(banner, padMoved, 0, 0);
}

} // namespace

kpadWnd::kpadWnd() : codBase({padWindowClass, L"KavelKpad2001", kpadWndProc}), sizeMode_(storedSizeMode()) {
    setVisible(true);
}

int kpadWnd::columnCount() {
    return storedColumns();
}

Conversion kpadWnd::convertLine() {
    return centre().line().commitKeys();
}

int kpadWnd::cursorX() const {
    return getPos().x + cellToPixels({centre().line().caretCell()}).x;
}

bool kpadWnd::onImeKey(std::uint16_t key, std::int32_t keyData) {
    return centre().onLineKey(key, keyData);
}

Size kpadWnd::getClientSize() const {
    return isDisplayHidden() ? Size{} : lineSize();
}

Shape kpadWnd::shape() const {
    if (!isExpert())
        return {};
    return {appearance().padShape, lineSize().height + 2 * frameWidth()};
}

Size kpadWnd::extraBorder() const {
    const Shape outline = shape();
    return {outline.kind == ShapeKind::square ? margin : outline.cornerSize / 2, 0};
}

void kpadWnd::fitToScreen() {
    setPos(kpadLoadPosition(getWindowRect().size()));
}

void kpadWnd::resize(SizeMode mode) {
    fit(mode, {});
    fitLineToPad();
    refreshAll();
}

void kpadWnd::setPadSize(const PadSize& size) {
    store(size);
    fitLineToPad();
    refreshAll();
}

void kpadWnd::restoreSize() {
    if (sizeMode_ != SizeMode::normal)
        fit(sizeMode_, {});
}

void kpadWnd::onResized(Size window) {
    const Size before = getWindowRect().size();
    savePositions();
    fit(SizeMode::normal, {window.width - before.width, (window.height - before.height) / rows()});
    fitLineToPad();
    refreshAll();
}

void kpadWnd::fit(SizeMode mode, Size growth) {
    LOGFONTW font = getFont().description();
    const PadFit wanted =
        kpadFitFont(mode, columnCount() * charWidth() + growth.width, std::abs(font.lfHeight) + growth.height,
                    screenRect().width - addFrameToSize({}).width);
    font.lfHeight = wanted.fontHeight;
    font.lfWidth = 0;
    store({mode, font, wanted.columns});
}

void kpadWnd::store(const PadSize& size) {
    if (!setUserFont(size.font))
        return;
    sizeMode_ = size.mode;
    storedColumns() = size.columns;
    WinSize.set(static_cast<int>(size.mode));
    MaxEdit.set(size.columns);
}

void kpadWnd::paintFrame(const Canvas& canvas) {
    const Rect whole = getOwnRect();
    if (appearance().metal3D)
        canvas.drawMetalFrame(whole.inset(-1));
    else if (isCaretFollowing() && !appearance().backgroundOn)
        canvas.fillRectColor(whole, Color::window);
    else
        canvas.drawBgBitmap(whole);
    paintOutline(canvas);
}

void kpadWnd::paintContents(const Canvas& canvas) {
    if (isAnimPlaying())
        return paintAnimation(canvas);
    const kavelIME& line = centre().line();
    const LineImage image = line.image();
    const int keyCells = static_cast<int>(line.readingText().size());
    if (!line.keys().empty())
        canvas.fillRectColor(cellToPixels({image.caretCell - keyCells, 0, keyCells}).inset(0, 1),
                             Color::accentTint);
    drawTextCell(canvas, 0, 0, image.text, colors::user.ink);
    kpadDrawReading(canvas, image.marks);
    if (image.caretCell < columns())
        canvas.drawFrame(cellToPixels({image.caretCell, 0, image.focusCells}).inset(0, 1), bevels::accent);
}

void kpadWnd::kpadDrawReading(const Canvas& canvas, std::string_view marks) const {
    constexpr int thickness = 3;
    const int top = getClientRect().bottom() - thickness - 1;
    for (int column = 0; const MarkBar& bar : barsOfMarks(marks)) {
        const Rect cell = cellToPixels({column++});
        if (bar.segment != Segment::none)
            canvas.fillRectColor(
                Rect::between(cell.x + bar.opens, top, cell.right() - bar.closes, top + thickness),
                colorOf(bar.segment));
    }
}

std::optional<Edge> kpadWnd::edgeAt(Point point) const {
    return isCaretFollowing() ? std::nullopt : sizeHitTest(getOwnRect().size(), shape(), point);
}

HCURSOR kpadWnd::cursorAt(Point point) const {
    const std::optional<Edge> edge = edgeAt(point);
    return edge ? sizingCursor(*edge) : codBase::cursorAt(point);
}

// The right button is for the menu, and presses no control of the pad's.
bool kpadWnd::onMouseHook(const MouseEvent& event) {
    if (event.action == MouseAction::rightDown)
        return true;
    if (event.action == MouseAction::rightUp) {
        showPopupMenu();
        return true;
    }
    if (event.action != MouseAction::leftDown)
        return false;
    if (const std::optional<Edge> edge = edgeAt(event.point)) {
        constexpr Size smallestBand{100, 20};
        SizeTracker::begin(getHwnd(), event.point, *edge, smallestBand);
        return true;
    }
    if (!isSubWndPoolEmpty())
        return true;
    const std::optional<Cells> clicked = pointToCell(event.point);
    if (clicked && isExpert())
        centre().line().clickToCaret(clicked->column);
    return false; // the same press may go on to drag the pad
}

void kpadWnd::onMoved() {
    savePositions();
    for (const WndId id : {WndId::toolbar, WndId::keyboard, WndId::keyMap})
        if (wndBase* follower = findShownWnd(id);
            follower && !(id == WndId::toolbar && setting::ToolBarFixed.isOn()))
            follower->refreshPos();
    tellBannerToFollow();
}

} // namespace kavel
