// Option controls, tabs, and the keyboard focus.
#include "control/ui/options.h"

namespace kavel {
namespace {

constexpr Size boxSize{13, 13};

int wrapped(int index, std::size_t count) {
    const int size = static_cast<int>(count);
    return (index % size + size) % size;
}

} // namespace

Rect OptionControl::getRect() const {
    const Rect label = WND_BTN::getRect();
    return Rect::between(label.x - boxColumns * owner().charWidth(), label.y, label.right(), label.bottom());
}

void OptionControl::draw(const Canvas& canvas) const {
    const Rect label = WND_BTN::getRect();
    const Rect whole = getRect();
    paintBox(canvas, Rect::between(whole.x, whole.y, label.x, whole.bottom()).centred(boxSize));
    // As wide as the text, which some fonts draw wider than its cells.
    const Rect text{label.x + 1, label.y, canvas.textWidth(labelText()), label.height};
    paintFace(canvas, text);
    if (hasFocus())
        canvas.drawXorDottedRect(text.inset(-1, 0));
}

void OptionControl::paintFace(const Canvas& canvas, Rect rect) const {
    canvas.drawText(rect, labelText(), ink());
}

void CheckBox::click() {
    toggleChecked();
    OptionControl::click();
}

void CheckBox::paintBox(const Canvas& canvas, Rect box) const {
    canvas.drawCheckBoxFace(box, boxColor(), edgeColor());
    if (isChecked())
        canvas.drawCheckMark(box.inset(2), markColor());
}

void RadioButton::paintBox(const Canvas& canvas, Rect box) const {
    canvas.drawEllipse(box, boxColor(), edgeColor());
    if (isChecked())
        canvas.drawEllipse(box.inset(3), markColor(), markColor());
}

RadioButton& RadioGroup::add(Cells cells, std::string_view label) {
    const int index = static_cast<int>(items_.size());
    RadioButton& item = items_.emplace_back(owner_);
    item.setup(cells, label);
    item.onClick = [this, index] { choose(index); };
    return item;
}

int RadioGroup::selected() const {
    const auto item = std::ranges::find_if(items_, &RadioButton::isChecked);
    return item == items_.end() ? none : static_cast<int>(item - items_.begin());
}

void RadioGroup::selectRadio(int index) {
    for (int i = 0; RadioButton & item : items_)
        item.setChecked(i++ == index);
}

void RadioGroup::setDimmed(bool dimmed) {
    for (RadioButton& item : items_)
        item.setDimmed(dimmed);
}

void RadioGroup::choose(int index) {
    if (index == selected())
        return;
    selectRadio(index);
    notify(onSelect, index);
}

void ButtonGroup::add(WND_BTN& control) {
    control.focusable_ = true;
    controls_.push_back(&control);
}

void ButtonGroup::add(RadioGroup& radios) {
    for (RadioButton& item : radios.items())
        add(item);
}

WND_BTN* ButtonGroup::focused() const {
    const auto control = std::ranges::find_if(controls_, &WND_BTN::hasFocus);
    return control == controls_.end() ? nullptr : *control;
}

void ButtonGroup::setShown(bool shown) {
    for (WND_BTN* control : controls_)
        control->setShown(shown);
}

bool ButtonGroup::onKey(Keystroke key) {
    if (key.code != keycode::tab)
        return false;
    moveFocus(focused(), key.held.shift ? -1 : 1);
    return true;
}

bool ButtonGroup::onOptionKey(Keystroke stroke) {
    if (stroke.held.ctrl)
        return false;
    const std::uint16_t key = stroke.code;
    WND_BTN* current = focused();
    if (isSpaceKey(key)) {
        if (current && current->isEnabled())
            current->click();
    } else if (key == keycode::home || key == keycode::pageUp) {
        moveFocus(nullptr, 1);
    } else if (key == keycode::end || key == keycode::pageDown) {
        moveFocus(nullptr, -1);
    } else if (key == keycode::up || key == keycode::left) {
        moveFocus(current, -1);
    } else if (key == keycode::down || key == keycode::right) {
        moveFocus(current, 1);
    } else {
        return onKey(stroke);
    }
    return true;
}

void ButtonGroup::moveFocus(const WND_BTN* from, int step) {
    const int outside = step > 0 ? -1 : 0;
    int index = from ? static_cast<int>(std::ranges::find(controls_, from) - controls_.begin()) : outside;
    for (std::size_t tried = 0; tried < controls_.size(); ++tried) {
        index = wrapped(index + step, controls_.size());
        if (controls_[index]->isEnabled())
            return controls_[index]->takeFocus();
    }
}

void TabStrip::setup(Cells first, std::span<const std::string_view> labels) {
    // Each label keeps clear of its tab's slanted corners and double frame, a cell and more on each side.
    constexpr int roomAtEachEnd = 2;
    for (const std::string_view label : labels)
        first.columns = std::max(first.columns, static_cast<int>(label.size()) + 2 * roomAtEachEnd);
    tabs_.clear();
    for (int index = 0; const std::string_view label : labels) {
        Tab& tab = tabs_.emplace_back(owner_);
        tab.setup({first.column + index * first.columns, first.row, first.columns, first.rows}, label);
        tab.onClick = [this, index] {
            if (index == selected_)
                return;
            select(index);
            notify(onSelect, index);
        };
        ++index;
    }
    select(0);
}

void TabStrip::select(int index) {
    selected_ = index;
    for (int i = 0; Tab & tab : tabs_) {
        tab.setSelected(i++ == index);
        tab.setColors({Color::userBack, tab.isSelected() ? Color::accent : Color::black});
    }
}

void TabStrip::drawPage(const Canvas& canvas, Cells page) const {
    const Rect rect = owner_.cellToPixels(page);
    canvas.drawFrame(rect, bevels::tabOuter);
    canvas.drawFrame(rect.inset(1), bevels::tabInner);
}

namespace {

constexpr int rise = 3;
constexpr int pageEdge = 2; // the page's frame, which the chosen tab covers so that the two are one sheet

} // namespace

void TabStrip::Tab::paintPart(const Canvas& canvas, Rect rect) const {
    if (!isSelected()) {
        canvas.fillRectColor(rect.inset(2), isHovered() ? Color::accentTint : Color::paper);
        return canvas.drawTab(rect);
    }
    const Rect raised = Rect::between(rect.x, rect.y - rise, rect.right(), rect.bottom() + pageEdge);
    canvas.drawBgBitmap(raised);
    canvas.drawTab(raised);
}

void TabStrip::Tab::paintFace(const Canvas& canvas, Rect rect) const {
    // A tab that is not raised has its frame's top within its cell: its label is centred in what is left,
    // between that frame and the page's, so that a face of tall characters keeps off both.
    if (!isSelected())
        rect = Rect::between(rect.x, rect.y + pageEdge, rect.right(), rect.bottom());
    TXT_BTN::paintFace(canvas, rect);
}

} // namespace kavel
