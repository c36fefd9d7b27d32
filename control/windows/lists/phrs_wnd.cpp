// The window that lists the user's shorthand phrases, and types the one that is chosen.
#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/input/input_line.h"
#include "control/input/voice.h"
#include "control/tables/descriptors.h"
#include "control/ui/dialogs.h"
#include "control/windows/beside_pad.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lists/list_look.h"
#include "control/windows/lists/lst_wnd.h"
#include "control/windows/lists/word_lists.h"
#include "support/win/install_folder.h"
#include "support/win/registry.h"

namespace kavel {
namespace {

constexpr std::size_t maxKeyBytes = 7;
constexpr std::string_view selectedMark = "⊙";
constexpr int markColumns = 3;
constexpr int keyWidth = 22;
constexpr int phraseWidth = 40;

void typePhrase(int entry) {
    const auto shorthand = centre().link().getIndexedShortHand(entry);
    if (!shorthand || shorthand->phrase.empty())
        return;
    centre().voice().stopPlayer();
    centre().voice().speakText(shorthand->phrase);
    centre().line().feedText(shorthand->phrase);
}

// A file that the engine could not read gives it no phrases. False once the user has been told.
bool isPhraseFileSound() {
    const std::string folder = getAppPath();
    UddTable phrases(getUddName());
    const TableStatus status = phrases.load(folder);
    if (status == TableStatus::loaded || status == TableStatus::missing)
        return true;
    showComplaint(tableStatusText(status, phrases.pathIn(folder)));
    return false;
}

// The file as the user named it, or as the installation names it.
std::string phraseFileTitle() {
    const std::string name = getRegString("UddName");
    return name.empty() ? "Kvbox.Udd" : name;
}

class phrsWnd final : public lstWnd {
public:
    phrsWnd() : lstWnd({phrasePicture, MenuCommand::editPhrases, true}) {}

    void show(std::vector<int> entries) {
        entries_ = std::move(entries);
        title_ = entries_.empty() ? "片語編輯" : titleWithFile("片語編輯", phraseFileTitle());
        const int textWidth = entries_.empty() ? 1 : keyWidth + phraseWidth + 2;
        setItems(static_cast<int>(entries_.size()), textWidth, textWidth);
    }

    void close() override {
        if (!isOpen())
            return;
        lstWnd::close();
        centre().line().resetAndRedraw();
    }

    std::string title() const override { return title_; }

private:
    kvDLL::Shorthand shorthandAt(int index) const {
        return centre().link().getIndexedShortHand(entries_[index]).value_or(kvDLL::Shorthand{});
    }

    void recalcLayout() override {
        lstWnd::recalcLayout();
        advancedButton_.setShown(!entries_.empty());
    }

    void fitToScreen() override { setPos(placeBesidePad(*this, Direction::up, inputWindow().cursorX())); }
    void paintContents(const Canvas& canvas) override;
    void drawItem(const Canvas& canvas, Rect cell, int index) const override;

    bool onOwnKey(std::uint16_t key) override {
        if (!isSpaceKey(key) || entries_.empty() || keyFilter_.focused())
            return false;
        onChoose(list().selected());
        return true;
    }

    void onChoose(int index) override {
        close();
        typePhrase(entries_[index]);
    }

    void onRest(int index) override {
        if (isChosenByResting(shorthandAt(index).key))
            onChoose(index);
    }

    std::vector<int> entries_; // of the engine's shorthand index
    std::string title_;
};

void phrsWnd::paintContents(const Canvas& canvas) {
    constexpr int countColumns = 14;
    lstWnd::paintContents(canvas);
    if (!entries_.empty())
        canvas.drawText(cellToPixels({markColumns + keyWidth, headerRow, countColumns}).moved(0, 2),
                        "詞數: " + std::to_string(entries_.size()), Color::accent);
}

void phrsWnd::drawItem(const Canvas& canvas, Rect cell, int index) const {
    const auto part = [&](int column, int columns) {
        return Rect{cell.x + column * charWidth(), cell.y, columns * charWidth(), cell.height};
    };
    const auto [key, phrase] = shorthandAt(index);
    const Rect phrasePart = part(markColumns + keyWidth, phraseWidth + 2);
    if (index == list().selected())
        canvas.drawText(part(0, markColumns), selectedMark, Color::accent, Align::centre);
    else
        canvas.drawDottedBox({phrasePart.x, cell.bottom() - 1, phrasePart.width, 1}, Color::silver);
    canvas.drawText(part(markColumns, keyWidth - 1), key, colors::marked.ink);
    canvas.drawText(phrasePart, cutBetweenChars(phrase, phraseWidth), Color::black);
}

} // namespace

void openPhraseEditorFor(std::string_view keys) {
    static phrsWnd window;
    centre().syncTalk();
    std::vector<int> entries;
    if (keys.size() <= maxKeyBytes)
        entries = centre().link().getShortHandIndex(std::string(keys));
    if (entries.empty() && keys.starts_with('*') && !isPhraseFileSound())
        return;
    if (keys.starts_with('*') || entries.size() > 1)
        window.show(std::move(entries));
    else if (!entries.empty())
        typePhrase(entries.front());
}

} // namespace kavel
