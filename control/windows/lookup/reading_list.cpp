// Listing a character's readings, while the keys go on to the line.
#include "control/windows/lookup/reading_list.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/input/input_line.h"
#include "control/input/input_options.h"
#include "control/tables/tone_marks.h"
#include "control/ui/popup.h"
#include "control/windows/beside_pad.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lookup/key_map_text.h"
#include "control/windows/symbols/symbols.h"

#include <deque>

namespace kavel {
namespace {

constexpr int maxLines = 5;
constexpr int lineColumns = 13;
constexpr int arrowCells = 2;
constexpr std::uint16_t followedKeys[] = {keycode::left, keycode::right, keycode::home,
                                          keycode::end,  keycode::del,   '\b'};

std::string spelled(Pcode14 reading) {
    if (centre().inputKind() != InputKind::pinyin)
        return zhuyinText(reading);
    return convertSpelling(zhuyinText(reading), Spelling::zhuyin,
                           centre().options().tongyong ? Spelling::tongyong : Spelling::hanyu,
                           ToneStyle::digit);
}

class PoYinWndCls : public popBase {
public:
    PoYinWndCls() {
        for (int place = 0; place < maxLines; ++place)
            lines_.emplace_back(*this).onClick = [this, place] {
                centre().line().replaceFocus(character_, readings_.at(top_ + place));
            };
        up_.onClick = [this] { scrollTo(top_ - 1); };
        down_.onClick = [this] { scrollTo(top_ + 1); };
    }

    void showFor(Big5Char character) {
        character_ = character;
        readings_ = readingsOfKeys(centre().tables().readings().lookup(character).value_or(""));
        top_ = 0;
        if (readings_.empty())
            close();
        else if (isOpen())
            refreshPos();
        else if (isSubWndPoolEmpty())
            open();
    }

    bool onImeKey(std::uint16_t key, std::int32_t keyData) override {
        const Keystroke stroke = centre().keystroke(key, keyData);
        // The list follows the cursor. Any other key may commit text or open a window, so it makes way.
        if (std::ranges::count(followedKeys, key) == 0 || stroke.held.shift)
            close();
        if (key == keycode::down && !stroke.held.shift && openSymbolPicker())
            return true;
        return inputWindow().onImeKey(key, keyData);
    }

private:
    int count() const { return static_cast<int>(readings_.size()); }
    bool scrolls() const { return count() > maxLines; }

    void scrollTo(int top) {
        top_ = top;
        recalcLayout();
    }

    Size getClientSize() const override {
        return cellsToSize(lineColumns + (scrolls() ? arrowCells : 0), std::min(count(), maxLines));
    }

    void recalcLayout() override {
        for (int row = 0; VOCA_BTN & line : lines_) {
            if (const int index = top_ + row; index < count())
                line.setup({0, row, lineColumns},
                           ' ' + std::to_string(index + 1) + '.' + spelled(readings_[index]), colors::user);
            else
                line.hide();
            ++row;
        }
        up_.setup({lineColumns, 0, arrowCells, arrowCells});
        down_.setup({lineColumns, arrowCells, arrowCells, arrowCells});
        up_.setShown(scrolls());
        down_.setShown(scrolls());
        up_.setDimmed(top_ == 0);
        down_.setDimmed(top_ + maxLines >= count());
    }

    void fitToScreen() override { setPos(placeBesidePad(*this, Direction::down)); }

    Big5Char character_;
    std::vector<Pcode14> readings_;
    int top_ = 0;
    std::deque<VOCA_BTN> lines_;
    ArrowButton up_{*this, Direction::up};
    ArrowButton down_{*this, Direction::down};
};

PoYinWndCls& readingList() {
    static PoYinWndCls window;
    return window;
}

} // namespace

bool openPoYinTable() {
    return !centre().tables().readings().texts.empty();
}

void updatePoYinWnd() {
    readingList().showFor(centre().line().charAtCursor());
}

void closePoYinWnd() {
    readingList().close();
}

bool isPoYinWndShown() {
    return readingList().isOpen();
}

} // namespace kavel
