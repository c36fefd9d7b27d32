// Listing the idioms of a character, and completing one in the line.
#include "control/windows/lookup/idiom_wnd.h"

#include "control/app/centre.h"
#include "control/input/input_line.h"
#include "control/tables/code_table.h"
#include "control/ui/dialogs.h"
#include "control/ui/wnd_table.h"
#include "control/windows/beside_pad.h"
#include "control/windows/kpad_wnd.h"
#include "support/io/file.h"
#include "support/win/install_folder.h"

KAVEL_EXPORT LRESULT CALLBACK idiomWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr std::string_view rowKeys = "!@#$%^&*";
constexpr int visibleRows = static_cast<int>(rowKeys.size());
constexpr std::size_t maxLabelBytes = 40;
constexpr std::string_view scrollHint = "可用 Shift↑↓捲動上下頁";

std::string rowLabel(int row, std::string_view phrase) {
    const std::string key{' ', static_cast<char>('1' + row), ' '};
    return key + std::string(cutBetweenChars(phrase, maxLabelBytes - key.size()));
}

} // namespace

idiomWnd::idiomWnd() : subBase({L"KavelIdiomWnd", L"KavelIdomWnd", idiomWndProc}) {
    for (int row = 0; row < visibleRows; ++row)
        rows_.emplace_back(*this).onClick = [this, row] { choosePhrase(row); };
    scrollBar_.scrolled = [this](int) { recalcLayout(); };
    setWndObject(WndId::idiom, *this);
}

bool idiomWnd::loadPhraseFile() {
    freePhrases();
    const std::string path = getAppFullPath(IdiomFile::fileName);
    const std::optional<Bytes> bytes = readFile(path);
    if (bytes)
        file_ = IdiomFile::parse(*bytes);
    if (!file_)
        showComplaint(tableStatusText(bytes ? TableStatus::damaged : TableStatus::missing, path));
    return isOn();
}

void idiomWnd::freePhrases() {
    close();
    file_.reset();
}

void idiomWnd::close() {
    matches_ = {};
    subBase::close();
}

void idiomWnd::showPhrasesFor(Focus focus) {
    const kavelIME& line = centre().line();
    if (!file_ || completing_ || !line.keys().empty() || line.inputKind() == InputKind::phrases)
        return close();
    focus_ = focus;
    const Big5Char character = focus == Focus::lastTyped ? line.lastCode() : line.charAtCursor();
    matches_ = file_->startingWith(character);
    if (!character || matches_.empty())
        return close();
    // The bar moves by lines, and stops when the last match is in the last row.
    scrollBar_.setup(textColumns(), 1, visibleRows, matchCount() - visibleRows + 1, 1);
    updateShow(true);
}

bool idiomWnd::scrolls() const {
    return matchCount() > visibleRows;
}

int idiomWnd::textColumns() const {
    std::size_t columns = scrollHint.size();
    for (const std::string& phrase : matches_)
        columns = std::max(columns, rowLabel(0, phrase).size() + 1);
    return static_cast<int>(columns);
}

Size idiomWnd::getClientSize() const {
    return scrolls() ? cellsToSize(textColumns() + ScrollBar::columns, 1 + visibleRows)
                     : cellsToSize(textColumns(), matchCount());
}

void idiomWnd::recalcLayout() {
    for (int row = 0; IdiomButton & button : rows_) {
        if (const int match = scrollBar_.firstItem() + row; match < matchCount())
            button.setup({0, scrolls() ? row + 1 : row, textColumns()}, rowLabel(row, matches_[match]));
        else
            button.hide();
        ++row;
    }
}

void idiomWnd::fitToScreen() {
    if (!matches_.empty())
        setPos(placeBesidePad(*this, Direction::up, inputWindow().cursorX()));
}

void idiomWnd::paintContents(const Canvas& canvas) {
    if (!scrolls())
        return;
    const Rect header = cellToPixels({0, 0, textColumns() + ScrollBar::columns});
    canvas.drawText(header, scrollHint, Color::accent, Align::centre);
    canvas.drawHLine(header.x, header.right(), header.bottom() - 1, Color::silver);
}

bool idiomWnd::takeKey(Keystroke key) {
    if (matches_.empty() || !key.held.shift)
        return false;
    if (key.code == keycode::up || key.code == keycode::down) {
        key.code == keycode::up ? scrollBar_.lineUp() : scrollBar_.lineDown();
        return true;
    }
    const std::size_t row = rowKeys.find(key.character());
    return row != std::string_view::npos && choosePhrase(static_cast<int>(row));
}

bool idiomWnd::choosePhrase(int row) {
    const int match = scrollBar_.firstItem() + row;
    if (match >= matchCount())
        return false;
    std::string_view phrase = matches_[match];
    close();
    completing_ = true;
    kavelIME& line = centre().line();
    if (inputWindow().isExpert()) {
        // Left in the line, the first character might be converted anew beside the others.
        if (focus_ == Focus::atCursor)
            line.onKey({keycode::right});
        line.onKey({'\b'});
    } else {
        phrase.remove_prefix(charLength(phrase)); // the application has that one already
    }
    line.feedText(phrase);
    completing_ = false;
    return true;
}

} // namespace kavel
