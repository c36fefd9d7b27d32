// Laying a page's controls out, and keeping track of its changes.
#include "control/windows/settings/settings_page.h"

#include <utility>

namespace kavel {
namespace {

Cells cellsOf(const Label& label) {
    return {label.column, SettingsPage::firstRow + label.row, label.columns};
}

} // namespace

void SettingsPage::apply() {
    if (std::exchange(changed_, false))
        store();
}

void SettingsPage::add(RadioGroup& radios, std::span<const Label> items, std::function<void()> onChosen) {
    for (const Label& item : items)
        controls_.add(radios.add(cellsOf(item), item.text));
    radios.onSelect = [this, onChosen](int) {
        notify(onChosen);
        markChanged();
    };
}

void SettingsPage::add(CheckBox& box, const Label& label) {
    box.setup(cellsOf(label), label.text);
    box.onClick = [this] { markChanged(); };
    controls_.add(box);
}

void SettingsPage::add(TXT_BTN& button, const Label& label, std::function<void()> onClick) {
    button.setup(cellsOf(label), label.text);
    button.adjust({}, {-1, 1});
    button.onClick = std::move(onClick);
    controls_.add(button);
}

void SettingsPage::markChanged() {
    changed_ = true;
    followChoices();
    host_.pageChanged();
}

Rect SettingsPage::rectOf(const Label& label) const {
    return window_.cellToPixels(cellsOf(label));
}

void SettingsPage::paintHeadings(const Canvas& canvas, std::span<const Label> headings) const {
    for (const Label& heading : headings)
        canvas.drawText(rectOf(heading), heading.text, Color::accent);
}

} // namespace kavel
