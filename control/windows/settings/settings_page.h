// A page of the settings dialog: controls that hold the user's choices until they are applied.
#pragma once

#include "control/ui/options.h"

namespace kavel {

// What a page needs of its dialog.
class PageHost {
public:
    virtual wndBase& window() = 0;
    virtual void pageChanged() = 0;
    // Runs one of the system's choosers, which our topmost windows would cover.
    virtual void runChooser(const std::function<void(HWND owner)>& chooser) = 0;

protected:
    ~PageHost() = default;
};

// A control or a heading, in the cells of its page.
struct Label {
    int column;
    int row;
    std::string_view text;
    int columns = static_cast<int>(text.size());
};

class SettingsPage {
public:
    // The row of the dialog at which a page starts, and how many it has.
    static constexpr int firstRow = 1;
    static constexpr int rows = 18;

    explicit SettingsPage(PageHost& host) : host_(host) {}
    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;
    virtual ~SettingsPage() = default;

    void setShown(bool shown) { controls_.setShown(shown); }
    virtual void paint(const Canvas& canvas) const = 0;
    bool onKey(Keystroke key) { return controls_.onOptionKey(key); }

    bool isChanged() const { return changed_; }
    // Does nothing unless the page has changed.
    void apply();
    // Takes back what the page has previewed since it was last applied.
    virtual void cancel() {}

protected:
    virtual void store() = 0;
    // Dims what the present choices leave without meaning.
    virtual void followChoices() = 0;

    // The keyboard visits the controls in the order of adding.
    void add(RadioGroup& radios, std::span<const Label> items, std::function<void()> onChosen = {});
    void add(CheckBox& box, const Label& label);
    void add(TXT_BTN& button, const Label& label, std::function<void()> onClick);

    void markChanged();
    Rect rectOf(const Label& label) const;
    void paintHeadings(const Canvas& canvas, std::span<const Label> headings) const;

    PageHost& host_;
    wndBase& window_ = host_.window();

private:
    ButtonGroup controls_;
    bool changed_ = false;
};

} // namespace kavel
