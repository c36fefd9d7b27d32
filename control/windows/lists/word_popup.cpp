// The pop-up that adds the words ending at the cursor to the user's dictionary, or deletes them.
#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/input/input_line.h"
#include "control/ui/msg_wnd.h"
#include "control/ui/options.h"
#include "control/windows/lists/list_look.h"
#include "control/windows/lists/panel_wnd.h"
#include "control/windows/lists/word_changes.h"
#include "control/windows/lists/word_lists.h"

namespace kavel {
namespace {

constexpr int windowColumns = 23;
constexpr int buttonColumns = 7;
constexpr int wordColumns = 2 * maxVocLength;
constexpr int hintRows = 2;
constexpr int gap = 6; // pixels between the words, the buttons, the hints and the legend

struct LegendLine {
    std::string_view color;
    std::string_view meaning;
    Color ink;
};

// In the order of WordOrigin.
constexpr LegendLine legend[] = {{"黑色：", "新建詞", wordInk::own},
                                 {"褐色：", "加強內建詞", wordInk::builtIn},
                                 {"灰色：", "已刪除內建詞", wordInk::suppressed}};

std::string fullWidthDigit(int digit) {
    return Big5Char::at("０１２３４", 2 * digit).text();
}

int carryOut(const WordChange& change, const CodedWord& word) {
    kvDLL& link = centre().link();
    return change.call == WordChange::Call::addEntry ? link.addKavelCustVoc(word, change.kind)
                                                     : link.delKavelCustVoc(word, change.kind);
}

class WordPopup final : public popBase {
public:
    WordPopup() {
        cancel_.onClick = [this] { close(); };
        confirm_.onClick = [this] { confirm(); };
    }

    // The words come longest first.
    void show(const std::vector<kvDLL::WordAhead>& words);

    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;
    Size extraBorder() const override { return cardBorder; }

private:
    struct Line {
        Line(wndBase& window, const kvDLL::WordAhead& word)
            : ahead(word), state(wordStateOf(word.known)), box(window) {}

        kvDLL::WordAhead ahead;
        const WordState& state;
        CheckBox box;
    };

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int buttonRow() const { return 1 + lineCount(); }

    Size getClientSize() const override;
    void recalcLayout() override;
    void fitToScreen() override { setPos(placeAtCursor(*this)); }
    void paintContents(const Canvas& canvas) override;
    void confirm();

    std::deque<Line> lines_;
    TXT_BTN cancel_{*this};
    TXT_BTN confirm_{*this};
    ButtonGroup group_;
};

void WordPopup::show(const std::vector<kvDLL::WordAhead>& words) {
    close();
    group_ = {};
    lines_.clear();
    for (const kvDLL::WordAhead& word : words) {
        Line& line = lines_.emplace_back(*this, word);
        if (line.state.isStale)
            centre().link().delKavelCustVoc(word.word, suppressedVocKind);
        line.box.setChecked(line.state.ticked);
        group_.add(line.box);
    }
    group_.add(cancel_);
    group_.add(confirm_);
    controls().setFocus(nullptr);
    open();
}

Size WordPopup::getClientSize() const {
    const Size cells =
        cellsToSize(windowColumns, buttonRow() + 1 + hintRows + static_cast<int>(std::size(legend)));
    return {cells.width, cells.height + 4 * gap};
}

void WordPopup::recalcLayout() {
    constexpr int labelColumn = 6;
    for (int row = 1; Line & line : lines_) {
        std::string label = line.ahead.word.text;
        while (label.size() < wordColumns)
            label.insert(0, "　");
        label.insert(0, fullWidthDigit(lineCount() + 1 - row) + ' ');
        const Color ink = legend[static_cast<int>(line.state.origin)].ink;
        line.box.setup({labelColumn, row++, static_cast<int>(label.size())}, label, {.ink = ink});
    }
    cancel_.setup({4, buttonRow(), buttonColumns}, "取消");
    confirm_.setup({12, buttonRow(), buttonColumns}, "確定");
    for (TXT_BTN* button : {&cancel_, &confirm_})
        button->adjust({0, gap}, {0, 2});
}

void WordPopup::paintContents(const Canvas& canvas) {
    drawCard(canvas, *this, {0, 0, windowColumns, buttonRow() + 1}, 2 * gap, dictionaryPicture);

    std::string keys = "可用數字鍵";
    for (int key = 1; key <= lineCount(); ++key)
        keys += (key > 1 ? "," : "") + fullWidthDigit(key);
    Rect row = cellToPixels({0, buttonRow() + 1, windowColumns}).moved(0, 3 * gap);
    for (const std::string_view hint : {std::string_view(keys), std::string_view("切換加詞或刪詞")}) {
        canvas.drawText(row, hint, Color::accent);
        row.y += row.height;
    }
    row.y += gap;
    for (const auto& [color, meaning, ink] : legend) {
        canvas.drawText(row, std::string(color).append(meaning), ink);
        row.y += row.height;
    }
}

bool WordPopup::onImeKey(std::uint16_t key, std::int32_t keyData) {
    if (keyData != keycode::plain)
        return false;
    if (const int fromBottom = static_cast<char>(key) - '0'; fromBottom >= 1 && fromBottom <= lineCount())
        lines_[lineCount() - fromBottom].box.toggleChecked();
    else if (key == keycode::enter)
        confirm();
    else
        return group_.onOptionKey(centre().keystroke(key, keyData)) || popBase::onKey(key);
    return true;
}

void WordPopup::confirm() {
    close();
    bool failed = false;
    for (const Line& line : lines_) {
        const auto& change = line.box.isChecked() ? line.state.whenTicked : line.state.whenUnticked;
        if (!change)
            continue;
        const int answer = carryOut(*change, line.ahead.word);
        if (!failed) // or a later success would hide the failure
            showTimedMsg(outcomeText(change->effect, answer), outcomeMs);
        failed |= answer != status::ok;
    }
    for (const Line& line : lines_)
        centre().link().regetKavelLink(line.ahead.firstUnit);
    centre().link().updateKavelBuffer();
    centre().line().resetAndRedraw();
}

} // namespace

void openWordPopup() {
    static WordPopup popup;
    std::vector<kvDLL::WordAhead> words;
    for (int length = maxVocLength; length >= 1; --length) {
        if (auto word = centre().link().getKavelVocAhead(length))
            words.push_back(std::move(*word));
    }
    if (words.empty())
        showTimedMsg("沒有字詞");
    else
        popup.show(words);
}

} // namespace kavel
