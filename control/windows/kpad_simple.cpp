// Choosing characters one by one.
#include "control/windows/kpad_simple.h"

#include "control/app/centre.h"
#include "control/ui/msg_wnd.h"

namespace kavel {
namespace {

// A page is two groups of four, with a column between them and the arrows behind them.
constexpr std::string_view digitKeys = "12345678";
constexpr std::string_view letterKeys = "asdfzxcv";
constexpr std::size_t pageSize = digitKeys.size();
constexpr int groupSize = 4;
constexpr int choiceColumns = 3;
constexpr int arrowColumn = 25;
constexpr int arrowColumns = 2;
constexpr int choiceRow = 1;

int columnOf(int place) {
    return place * choiceColumns + place / groupSize;
}

} // namespace

KpadSimpleWnd::KpadSimpleWnd() {
    for (std::size_t place = 0; place < pageSize; ++place)
        choices_.emplace_back(*this, digitKeys[place]).onClick = [this, place] { choose(place); };
    previousPage_.onClick = [this] { turnPage(-1); };
    nextPage_.onClick = [this] { turnPage(1); };
}

int KpadSimpleWnd::columns() const {
    return arrowColumn + arrowColumns;
}

void KpadSimpleWnd::recalcLayout() {
    for (int place = 0; ChoiceButton & button : choices_) {
        const std::size_t index = pageTop_ + place;
        if (index < candidates_.size())
            button.setup({columnOf(place), choiceRow, choiceColumns}, candidates_[index].character.text(),
                         colors::user);
        else
            button.hide();
        ++place;
    }
    previousPage_.setup({arrowColumn, 0, arrowColumns});
    previousPage_.setDimmed(pageTop_ == 0);
    nextPage_.setup({arrowColumn, choiceRow, arrowColumns});
    nextPage_.setDimmed(pageTop_ + pageSize >= candidates_.size());
}

void KpadSimpleWnd::paintContents(const Canvas& canvas) {
    const std::string reading = centre().line().readingText();
    drawTextCell(canvas, 0, 0, reading, colors::user.ink);
    if (!choosing_)
        canvas.drawFrame(cellToPixels({static_cast<int>(reading.size())}).inset(0, 2), bevels::accent);
}

void KpadSimpleWnd::ChoiceButton::paintFace(const Canvas& canvas, Rect rect) const {
    const Rect cell{rect.x, rect.y, pad_.charWidth(), rect.height};
    canvas.with(windowFont())
        .drawTextCodePage(cell.moved(2, 0), {&key_, 1},
                          pad_.choosing_ ? colors::marked.ink : colors::faint.ink);
    canvas.drawTextCodePage(cell.moved(cell.width - cell.width / 8, 0), labelText(), ink());
}

void KpadSimpleWnd::followCaret() {
    kavelIME& line = centre().line();
    if (line.keys() == keys_)
        return redraw();
    choosing_ = false;
    showCandidates(line.keys().empty() ? std::vector<Candidate>{} : line.candidates());
}

void KpadSimpleWnd::showCandidates(std::vector<Candidate> candidates) {
    keys_ = centre().line().keys();
    candidates_ = std::move(candidates);
    pageTop_ = 0;
    recalcLayout();
    redraw();
}

Conversion KpadSimpleWnd::convertLine() {
    const Conversion result = kpadWnd::convertLine();
    if (result != Conversion::choosing)
        return result;
    choosing_ = true;
    showCandidates(centre().line().candidates());
    if (candidates_.size() == 1) {
        choose(0);
        return Conversion::done;
    }
    showTimedMsg(chooseOneText);
    return result;
}

bool KpadSimpleWnd::onImeKey(std::uint16_t code, std::int32_t keyData) {
    const Keystroke key = centre().keystroke(code, keyData);
    if (code == keycode::del && !keys_.empty())
        return centre().onLineKey(Keystroke{'\b'});
    const bool isForLine = key.isEscape() || key.isBackspace() || key.held.ctrl || code == keycode::capsLock;
    return choosing_ && !isForLine ? onChoiceKey(key) : centre().onLineKey(key);
}

bool KpadSimpleWnd::onChoiceKey(Keystroke key) {
    const char character = key.character();
    const std::size_t place = std::min(digitKeys.find(character), letterKeys.find(character));
    if (place != std::string_view::npos)
        choose(place);
    else if (key.code == keycode::up || character == '<' || (key.code == keycode::left && key.held.shift))
        turnPage(-1);
    else if (key.code == keycode::down || character == '>' || (key.code == keycode::right && key.held.shift))
        turnPage(1);
    else
        showTimedMsg(chooseOneText);
    return true;
}

void KpadSimpleWnd::choose(std::size_t place) {
    if (pageTop_ + place >= candidates_.size())
        return;
    const Candidate chosen = candidates_[pageTop_ + place]; // the list goes with the keys
    centre().line().chooseCandidate(chosen);
    followCaret();
}

void KpadSimpleWnd::turnPage(int pages) {
    if (pages < 0 ? previousPage_.isDimmed() : nextPage_.isDimmed())
        return;
    pageTop_ = pages < 0 ? pageTop_ - pageSize : pageTop_ + pageSize;
    recalcLayout();
    redraw();
}

} // namespace kavel
