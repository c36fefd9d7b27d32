// The list window's layout, keys and mouse.
#include "control/windows/lists/lst_wnd.h"

#include "control/app/centre.h"
#include "control/ui/display_text.h"
#include "control/windows/lists/list_look.h"
#include "support/io/path.h"

namespace kavel {
namespace {

constexpr int gridRow = 2;
constexpr int rowsBelowGrid = 2;
constexpr int fewestColumns = 28;   // for the title and the buttons
constexpr int screenKeptFree = 104; // pixels, for the input line and the toolbar
constexpr int gridDrop = 6;         // pixels between the header line and the grid, and again below the grid
constexpr Size buttonGrowth{0, 2};

constexpr UINT_PTR hoverTimer = 14;
constexpr UINT hoverMs = 300;

} // namespace

lstWnd::LST_ITEM_BTN::LST_ITEM_BTN(lstWnd& window, int place)
    : WND_BTN(window, ButtonLook::plain), window_(window), place_(place) {
    onHover = [this](bool over) { window_.onHover(index(), over); };
    onPress = [this] { window_.select(index()); };
    onClick = [this] { window_.onChoose(index()); };
}

void lstWnd::LST_ITEM_BTN::paintFace(const Canvas& canvas, Rect rect) const {
    window_.drawItem(canvas, rect, index());
}

lstWnd::lstWnd(const Traits& traits) : traits_(traits) {
    closeButton_.onClick = [this] { close(); };
    advancedButton_.onClick = [this] {
        close();
        doMenuCommand(traits_.editor);
    };
    scrollBar_.scrolled = [this](int firstItem) {
        list_.showPage(firstItem);
        showPage();
    };
    keyFilter_.add(closeButton_);
    keyFilter_.add(advancedButton_);
}

void lstWnd::setItems(int total, int textWidth, int availableWidth) {
    close();
    cellWidth_ = textWidth + cellPadding;
    const int roundGrid = addFrameToSize(cellsToSize(0, gridRow + rowsBelowGrid)).height;
    list_ = {total, availableWidth / textWidth,
             (workArea().height - screenKeptFree - roundGrid) / charHeight()};
    cells_.clear();
    for (int place = 0; place < list_.pageCells(); ++place)
        cells_.emplace_back(*this, place);
    controls().setFocus(nullptr);
    mouseAtLastKey_ = cursorPosition();
    open(Slide::downwards);
    if (getHwnd())
        SetWindowTextW(getHwnd(), displayText(title()).c_str()); // for the tools that read the screen
}

void lstWnd::setTotal(int total) {
    list_.setTotal(total);
    recalcLayout();
}

std::string lstWnd::titleWithFile(std::string_view caption, const std::string& path) {
    constexpr std::size_t longestWholeName = 24;
    const std::string shown = path.size() <= longestWholeName ? path : "..\\" + std::string(fileNameOf(path));
    return std::string(caption) + ' ' + narrow(widen(shown, CodePage::system));
}

int lstWnd::charHeight() const {
    constexpr int extraForLargeFont = 4;
    return popBase::charHeight() + (hasExtraDlgFont() ? extraForLargeFont : 0);
}

Size lstWnd::extraBorder() const {
    return cardBorder;
}

int lstWnd::columns() const {
    return std::max(cellWidth_ * list_.columns() + ScrollBar::columns, fewestColumns);
}

int lstWnd::buttonRow() const {
    return gridRow + list_.rows() + rowsBelowGrid - 1;
}

Size lstWnd::getClientSize() const {
    return cellsToSize(columns(), buttonRow() + 1);
}

void lstWnd::setupButton(TXT_BTN& button, int column, std::string_view label) const {
    button.setup({column, buttonRow(), buttonColumns}, label);
    button.adjust({0, -buttonGrowth.height}, buttonGrowth);
}

void lstWnd::recalcLayout() {
    constexpr int advancedColumns = 10;
    advancedButton_.setup({0, headerRow, advancedColumns}, "進階");
    advancedButton_.adjust({0, buttonGrowth.height}, buttonGrowth);
    setupButton(closeButton_, closeButtonColumn(), "關閉");
    scrollBar_.setup(columns() - ScrollBar::columns, gridRow, list_.rows(), list_.total(), list_.pageCells());
    scrollBar_.adjust({0, gridDrop});
    for (int place = 0; LST_ITEM_BTN & cell : cells_) {
        cell.setup({place % list_.columns() * cellWidth_, gridRow + place / list_.columns(), cellWidth_});
        cell.adjust({0, gridDrop});
        ++place;
    }
    showPage();
}

void lstWnd::showPage() {
    for (LST_ITEM_BTN& cell : cells_) {
        cell.setShown(cell.index() < list_.total());
        cell.setSelected(cell.index() == list_.selected());
    }
    scrollBar_.setFirstItem(list_.top());
    invalidate();
}

void lstWnd::paintContents(const Canvas& canvas) {
    const Cells card{0, 0, columns(), gridRow + list_.rows()};
    drawCard(canvas, *this, card, gridDrop, traits_.titlePicture);
}

bool lstWnd::onImeKey(std::uint16_t key, std::int32_t keyData) {
    const Keystroke stroke = centre().keystroke(key, keyData);
    const Modifiers held = stroke.held;
    const bool isLetter = std::isalpha(static_cast<std::uint8_t>(key)) != 0; // in either case
    const bool takesModifiers = key == keycode::tab || key == keycode::home || key == keycode::end;
    if (!takesModifiers && (held.ctrl || (held.shift && !isLetter)))
        return false;
    mouseAtLastKey_ = cursorPosition();
    KillTimer(getHwnd(), hoverTimer);

    if (onOwnKey(key) || keyFilter_.onKey(stroke))
        return true;
    if (WND_BTN* button = keyFilter_.focused(); button && isSpaceKey(key)) {
        button->click();
    } else if (key == keycode::enter && list_.total() > 0) {
        onChoose(list_.selected());
    } else if (list_.onKey(key, held.ctrl)) {
        showPage();
    } else {
        return popBase::onKey(key);
    }
    return true;
}

void lstWnd::select(int index) {
    list_.select(index);
    showPage();
}

void lstWnd::onHover(int index, bool over) {
    KillTimer(getHwnd(), hoverTimer);
    // A list that opens under the mouse must not take that for a choice.
    if (!over || !traits_.hoverSelects || cursorPosition() == mouseAtLastKey_)
        return;
    select(index);
    SetTimer(getHwnd(), hoverTimer, hoverMs, nullptr);
}

void lstWnd::onTimer(UINT_PTR id) {
    KillTimer(getHwnd(), id);
    if (id == hoverTimer && list_.total() > 0)
        onRest(list_.selected());
}

// Letting go of an item outside the window gives up on the list.
bool lstWnd::onMouseHook(const MouseEvent& event) {
    if (popBase::onMouseHook(event))
        return true;
    if (event.action != MouseAction::leftUp || getOwnRect().contains(event.point) ||
        std::ranges::none_of(cells_, [&](const WND_BTN& cell) { return controls().pressed() == &cell; }))
        return false;
    close();
    return true;
}

} // namespace kavel
