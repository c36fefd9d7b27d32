// Creating, placing and painting a window object's window.
#include "control/ui/wnd_base.h"

#include "control/ui/dc_base.h"
#include "control/ui/wnd_table.h"
#include "support/win/registry.h"
#include "support/win/shell.h"

namespace kavel {

bool registerWndClass(const WndClass& windowClass) {
    constexpr int programIcon = 1;
    WNDCLASSW record = plainWindowClass(windowClass.name);
    record.style |= CS_DBLCLKS | CS_IME;
    record.lpfnWndProc = windowClass.procedure;
    record.cbWndExtra = sizeof(wndBase*);
    record.hIcon = LoadIconW(thisModule(), MAKEINTRESOURCEW(programIcon));
    record.hbrBackground = nullptr; // every pixel is painted, and erasing first would flicker
    return RegisterClassW(&record) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

OwnedWindow createTopmost(const WndClass& windowClass, HWND owner) {
    constexpr int side = 10;
    constexpr int windowNotCreated = -101;
    OwnedWindow window;
    if (registerWndClass(windowClass))
        window.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, windowClass.name,
                                     windowClass.caption, WS_POPUP | WS_CHILD, side, side, side, side, owner,
                                     nullptr, thisModule(), nullptr));
    if (!window)
        saveRegInt("ErrCode", windowNotCreated);
    return window;
}

wndBase::~wndBase() {
    removeWndObject(*this);
    wndBase::destroy();
}

bool wndBase::create(HWND owner) {
    destroy();
    ownWindow_ = createTopmost(class_, owner);
    if (!ownWindow_)
        return false;
    attach(ownWindow_.get());
    refreshPos();
    return true;
}

void wndBase::destroy() {
    detach();
    ownWindow_.reset();
}

void wndBase::takeWindowOf(wndBase& previous) {
    destroy();
    previous.detach();
    ownWindow_ = std::move(previous.ownWindow_);
    if (ownWindow_)
        attach(ownWindow_.get());
}

void wndBase::attach(HWND window) {
    hwnd_ = window;
    SetWindowLongPtrW(hwnd_, objectSlot, reinterpret_cast<LONG_PTR>(this));
}

void wndBase::detach() {
    if (!hwnd_)
        return;
    controls_.cancelPress(hwnd_);
    controls_.onMouseLeft();
    SetWindowLongPtrW(hwnd_, objectSlot, 0);
    hwnd_ = nullptr;
}

void wndBase::refreshPos() {
    recalcLayout();
    fitToScreen();
    setWindowPos();
}

void wndBase::updateShow(bool visible) {
    visible_ = visible;
    refreshPos();
}

void wndBase::setWindowPos() {
    if (!hwnd_)
        return;
    if (!visible_ || getClientSize().isEmpty())
        return hide();
    const Rect rect = getWindowRect();
    applyShapeRegion(rect.size());
    showPart(rect);
}

void wndBase::showPart(Rect part) {
    // A window that is already there keeps its place below the pop-ups.
    const UINT order = isOnScreen() ? SWP_NOZORDER : SWP_NOOWNERZORDER;
    SetWindowPos(hwnd_, HWND_TOPMOST, part.x, part.y, part.width, part.height,
                 order | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    redraw();
}

void wndBase::applyShapeRegion(Size window) {
    OwnedRegion region = createShapeRegion(shape(), window);
    RECT present;
    if (!region && GetWindowRgnBox(hwnd_, &present) == ERROR)
        return;
    if (SetWindowRgn(hwnd_, region.get(), isOnScreen()))
        static_cast<void>(region.release()); // the window's now
}

void wndBase::close() {
    visible_ = false;
    hide();
}

void wndBase::hide() {
    if (!isOnScreen())
        return;
    controls_.cancelPress(hwnd_);
    controls_.onMouseLeft();
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void wndBase::raise() {
    setWindowPos();
    if (isOnScreen())
        SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
}

void wndBase::redraw() {
    if (!hwnd_)
        return;
    ValidateRect(hwnd_, nullptr);
    if (!isOnScreen())
        return;
    const dcBase picture(hwnd_, getWindowRect().size());
    if (!picture.getDC())
        return;
    const Canvas canvas(picture.getDC(), getFont(), textCodePage());
    paintFrame(canvas);
    paintContents(canvas);
    controls_.paint(canvas);
}

void wndBase::invalidate() const {
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, FALSE);
}

Rect wndBase::getClientRect() const {
    const Rect inside = getOwnRect().inset(frameWidth());
    return Rect::between(inside.x, inside.y + titleBarHeight(), inside.right(), inside.bottom());
}

void wndBase::fitToScreen() {
    setPos(screenRect().centred(getWindowRect().size()).corner());
}

void wndBase::paintFrame(const Canvas& canvas) {
    const Rect whole = getOwnRect();
    canvas.drawBgBitmap(whole);
    drawTitleBar(canvas, whole.width);
    paintOutline(canvas);
}

void wndBase::paintOutline(const Canvas& canvas) const {
    canvas.drawFrame(getOwnRect(), bevels::accent);
    canvas.drawShapeOutline(shape(), getOwnRect().size(), Color::accent);
}

} // namespace kavel
