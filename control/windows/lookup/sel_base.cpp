// The layout of a lookup list, and its keys and clicks.
#include "control/windows/lookup/sel_base.h"

#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/windows/beside_pad.h"

namespace kavel {
namespace {

constexpr int labelColumns = 14;
constexpr int markerColumns = 2;
constexpr int headingColumn = 2;
constexpr int groupSize = 4; // the items stand in two groups, with a gap between
constexpr int gapColumns = 2;

// The buttons below the rows are taller than a row, which has no room around its text for a frame.
constexpr int buttonPadding = 2;                           // above and below the cells of a button
constexpr int buttonGap = 2;                               // between one row of buttons and what is above it
constexpr int buttonPitch = 2 * buttonPadding + buttonGap; // added to each row of buttons
constexpr int bottomMargin = 4;

bool isNarrowScreen() {
    constexpr int narrowWidth = 640;
    return screenRect().width <= narrowWidth;
}

Cells itemCells(int column, int row) {
    const int width = isNarrowScreen() ? 3 : 4;
    return {labelColumns + markerColumns + column * width + column / groupSize * gapColumns, row, width};
}

int rightMarkerColumn() {
    const Cells last = itemCells(LookupGrid::columns - 1, 0);
    return last.column + last.columns;
}

std::string selectionKeysOfEngine() {
    std::string keys;
    for (int column = 0; column < LookupGrid::columns; ++column)
        keys += centre().link().getSelectKeyIndex(column);
    return keys;
}

} // namespace

selBase::Line::Line(selBase& list, int place)
    : label(list, Align::left), previous(list, Direction::left), next(list, Direction::right) {
    const auto selectRow = [&list, place] {
        list.grid_.select(list.grid_.pageStart() + place);
        list.recalcLayout();
        list.invalidate();
    };
    label.onPress = previous.onPress = next.onPress = selectRow;
    previous.onClick = [&list] { list.move(keycode::left); };
    next.onClick = [&list] { list.move(keycode::right); };
    for (int column = 0; column < LookupGrid::columns; ++column) {
        KVBK_TXT_BTN& item = items.emplace_back(list);
        item.onPress = selectRow;
        item.onClick = [&list, column] { list.chooseColumn(column, ChosenBy::click); };
    }
}

selBase::selBase() {
    for (int place = 0; place < LookupGrid::pageRows; ++place)
        lines_.emplace_back(*this, place);
    mode_.onClick = [this] { toggleMode(); };
    cancel_.onClick = [this] { close(); };
    previousPage_.onClick = [this] { move(keycode::pageUp); };
    nextPage_.onClick = [this] { move(keycode::pageDown); };
}

bool selBase::show(std::vector<CandidateRow> rows, int selectedRow) {
    grid_ = LookupGrid(std::move(rows), selectedRow);
    if (grid_.rowCount() == 0 || !centre().syncTalk()) {
        close();
        return false;
    }
    selectionKeys_ = selectionKeysOfEngine();
    focus_ = centre().line().charAtCursor();
    if (!isOpen())
        return open();
    refreshPos();
    return true;
}

void selBase::showFocus() {
    focus_ = centre().line().charAtCursor();
    recalcLayout();
    redraw();
}

bool selBase::onImeKey(std::uint16_t key, std::int32_t keyData) {
    Keystroke stroke = centre().keystroke(key, keyData);
    // With Ctrl, Up and Down may travel as plain keys.
    stroke.held.ctrl |= (key == keycode::up || key == keycode::down) && isCtrlHeld();
    return onListKey(stroke);
}

bool selBase::onListKey(Keystroke key) {
    if (key.held.shift && key.code != keycode::left && key.code != keycode::right)
        return false;
    if (key.held.ctrl) {
        if ((key.code != keycode::up && key.code != keycode::down) || modeLabel().empty())
            return false;
        toggleMode();
    } else if (key.isEscape() || key.isEnter()) {
        close();
    } else if (!key.isPrintable()) {
        move(key.code);
    } else if (const std::optional<int> column = columnOfKey(key.character(), selectionKeys_)) {
        chooseColumn(*column, ChosenBy::key);
    }
    return true;
}

void selBase::move(std::uint16_t key) {
    if (!grid_.move(key))
        return;
    recalcLayout();
    redraw();
}

void selBase::chooseColumn(int column, ChosenBy by) {
    const Big5Char character = grid_.item(grid_.selectedRow(), column);
    if (character && !trimBlanks(character.text()).empty())
        choose(character, grid_.row(grid_.selectedRow()).reading, by);
}

Size selBase::extraBorder() const {
    return {2, 2};
}

Size selBase::getClientSize() const {
    const Size cells = cellsToSize(rightMarkerColumn() + markerColumns, firstButtonRow() + buttonRows());
    return {cells.width, cells.height + buttonRows() * buttonPitch + bottomMargin};
}

void selBase::fitToScreen() {
    setPos(placeBesidePad(*this, Direction::down));
}

Cells selBase::buttonCells(int column, int buttonRow, int columns) const {
    const int shift = isNarrowScreen() ? 3 : 0;
    return {column - shift, firstButtonRow() + buttonRow, columns};
}

void selBase::setupButton(TXT_BTN& button, Cells cells, std::string_view label) const {
    const int buttonRow = cells.row - firstButtonRow();
    button.setup(cells, label);
    button.adjust({0, buttonPadding + buttonGap + buttonRow * buttonPitch}, {-2, buttonPadding});
    button.setShown(!label.empty());
}

void selBase::recalcLayout() {
    for (int place = 0; Line & line : lines_)
        layOutLine(line, place++);
    setupButton(mode_, buttonCells(9, 0, 10), modeLabel());
    setupButton(cancel_, buttonCells(24, 0, 8), "取消");
    setupButton(previousPage_, buttonCells(32, 0, 6), "上頁");
    setupButton(nextPage_, buttonCells(38, 0, 6), "下頁");
    previousPage_.setDimmed(!grid_.hasPreviousPage());
    nextPage_.setDimmed(!grid_.hasNextPage());
}

void selBase::layOutLine(Line& line, int place) {
    const int index = grid_.pageStart() + place;
    const int row = 1 + place;
    const bool exists = index < grid_.rowCount();
    const bool selected = index == grid_.selectedRow();

    std::string label = exists ? grid_.row(index).label : "";
    if (textCodePage() != CodePage::big5)
        label = withPlainTone(label);
    line.label.setup({0, row, labelColumns}, (selected ? "◎" : "　") + label,
                     selected ? colors::marked : colors::normal);
    line.label.setShown(exists);
    line.label.setSelected(selected);
    line.previous.setup({labelColumns, row, markerColumns});
    line.previous.setShown(exists && grid_.canScrollLeft(index));
    line.next.setup({rightMarkerColumn(), row, markerColumns});
    line.next.setShown(exists && grid_.canScrollRight(index));

    for (int column = 0; KVBK_TXT_BTN & item : line.items) {
        if (const Big5Char character = exists ? grid_.item(index, column) : Big5Char{})
            item.setup(itemCells(column, row), character.text(),
                       character == focus_ ? colors::marked : colors::normal);
        else
            item.hide();
        item.setLook(selected ? ButtonLook::key : ButtonLook::plain);
        ++column;
    }
}

void selBase::paintContents(const Canvas& canvas) {
    drawTextCell(canvas, headingColumn, 0, heading(), Color::accent);
    for (int column = 0; const char key : selectionKeys_)
        canvas.drawText(cellToPixels(itemCells(column++, 0)), std::string(1, key), colors::marked.ink,
                        Align::centre);
    const Rect top = cellToPixels({0, 0, rightMarkerColumn() + markerColumns});
    canvas.drawHLine(top.x, top.right(), top.bottom() - 1, Color::silver);
}

} // namespace kavel
