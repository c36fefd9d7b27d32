// The form of the on-screen keyboard for the phrase method: the phrases that the typed keys begin.
#include "control/app/centre.h"
#include "control/input/phrase_mode.h"
#include "control/tables/code_table.h"
#include "control/ui/scroll_bar.h"
#include "control/windows/keyboard/mpad_wnd.h"

#include <deque>
#include <utility>

namespace kavel {
namespace {

constexpr int numberColumns = 2;
constexpr int keyColumns = 8;
constexpr int phraseColumns = 40;
constexpr int rowColumns = numberColumns + keyColumns + phraseColumns;

// Null between a change of the input method and the change of form that follows it.
PhraseMode* phraseMode() {
    return dynamic_cast<PhraseMode*>(&centre().line());
}

const TableEntry* entryInRow(int row) {
    return phraseMode() ? phraseMode()->row(row) : nullptr;
}

class PhraseRow : public WND_BTN {
public:
    PhraseRow(wndBase& pad, int row) : WND_BTN(pad, ButtonLook::plain), row_(row) {
        onClick = [row] { phraseMode()->chooseRow(row); };
        setup({0, row, rowColumns});
    }

    bool isMouseOver(Point point) const override { return entryInRow(row_) && WND_BTN::isMouseOver(point); }

private:
    void paintFace(const Canvas& canvas, Rect rect) const override {
        const auto next = [&](int columns) {
            rect.width = columns * owner().charWidth();
            return std::exchange(rect, rect.moved(rect.width, 0));
        };
        const TableEntry* entry = entryInRow(row_);
        canvas.drawText(next(numberColumns), std::to_string(row_ + 1),
                        entry ? colors::marked.ink : Color::silver, Align::centre);
        if (!entry)
            return;
        canvas.drawText(next(keyColumns).inset(2, 0), entry->keys, Color::accent);
        canvas.drawText(next(phraseColumns), cutBetweenChars(entry->text, phraseColumns + 2), Color::black);
    }

    int row_;
};

class PhrasePadWnd final : public mpadWnd {
public:
    PhrasePadWnd() {
        for (int row = 0; row < PhraseMode::rowCount; ++row)
            rows_.emplace_back(*this, row);
        scrollBar_.scrolled = [](int first) { phraseMode()->fillRows(first); };
    }

    const Font& getFont() const override { return windowFont(); }
    int charWidth() const override { return getFont().height() / 2 - 1; }
    void followLine() override { recalcLayout(); }

private:
    Size getClientSize() const override {
        return cellsToSize(rowColumns + ScrollBar::columns, PhraseMode::rowCount);
    }

    void recalcLayout() override {
        const PhraseMode* mode = phraseMode();
        scrollBar_.setup(rowColumns, 0, PhraseMode::rowCount, mode ? mode->matchCount() : 0,
                         PhraseMode::rowCount);
        // The last page overlaps the one before it, so that it is full.
        scrollBar_.setFirstItem(mode ? mode->firstRow() + PhraseMode::rowCount - 1 : 0);
    }

    std::deque<PhraseRow> rows_;
    ScrollBar scrollBar_{*this};
};

} // namespace

std::unique_ptr<mpadWnd> makePhrasePad() {
    return std::make_unique<PhrasePadWnd>();
}

} // namespace kavel
