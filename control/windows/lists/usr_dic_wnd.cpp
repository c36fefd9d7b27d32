// The window that lists the words of the user's own dictionary, and deletes them.
#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/ui/msg_wnd.h"
#include "control/windows/lists/list_look.h"
#include "control/windows/lists/lst_wnd.h"
#include "control/windows/lists/word_changes.h"
#include "control/windows/lists/word_lists.h"

namespace kavel {
namespace {

constexpr int wordWidth = 2 * maxVocLength;

// Key by key, because the engine's index of the keys that have several words ends after fifty of them.
std::vector<kvDLL::UserWord> userWords() {
    std::vector<kvDLL::UserWord> words;
    for (int key = 0;; ++key) {
        int number = 0;
        while (auto word = centre().link().getCustIndexedVoc(key, number)) {
            words.push_back(std::move(*word));
            ++number;
        }
        if (number == 0)
            return words;
    }
}

Color inkOf(const kvDLL::UserWord& entry) {
    if (entry.kind == suppressedVocKind)
        return wordInk::suppressed;
    return centre().link().existKavelMainVoc(entry.word) ? wordInk::builtIn : wordInk::own;
}

class usrDicWnd final : public lstWnd {
public:
    usrDicWnd() : lstWnd({dictionaryPicture, MenuCommand::editUserWords, false}) {
        deleteButton_.onClick = [this] { deleteSelected(); };
        keyFilter_.add(deleteButton_);
    }

    void show() {
        words_ = userWords();
        title_ = titleWithFile("常用詞彙", centre().link().getCustBaseName());
        setItems(total(), wordWidth, availableWidth());
    }

    std::string title() const override { return title_; }

private:
    int total() const { return static_cast<int>(words_.size()); }

    int availableWidth() const {
        constexpr int fewestCells = 4;
        constexpr int mostCells = 6;
        const int room = screenRect().width - addFrameToSize(cellsToSize(ScrollBar::columns, 0)).width;
        const int fitting = room / ((wordWidth + cellPadding) * charWidth());
        return wordWidth * (total() <= fewestCells ? fewestCells : std::min(fitting, mostCells));
    }

    void recalcLayout() override {
        lstWnd::recalcLayout();
        setupButton(deleteButton_, closeButtonColumn() - buttonColumns - 2, "D 刪詞");
        deleteButton_.setDimmed(words_.empty());
    }

    void drawItem(const Canvas& canvas, Rect cell, int index) const override {
        canvas.drawText(cell.inset(cellPadding / 2 * charWidth(), 0), words_[index].word.text,
                        inkOf(words_[index]));
    }

    bool onOwnKey(std::uint16_t key) override {
        if (key != keycode::del && key != 'd' && key != 'D')
            return false;
        deleteSelected();
        return true;
    }

    void deleteSelected() {
        if (words_.empty())
            return;
        const kvDLL::UserWord& entry = words_[list().selected()];
        if (const int answer = centre().link().delKavelCustVoc(entry.word, entry.kind); answer != status::ok)
            showTimedMsg(outcomeText(WordEffect::deletes, answer), outcomeMs);
        words_ = userWords();
        setTotal(total());
    }

    std::vector<kvDLL::UserWord> words_;
    std::string title_;
    TXT_BTN deleteButton_{*this};
};

} // namespace

void openVocabWnd() {
    static usrDicWnd window;
    centre().syncTalk();
    window.show();
}

} // namespace kavel
