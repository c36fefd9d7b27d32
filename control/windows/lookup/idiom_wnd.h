// The window that offers the idioms which begin with the character just typed, or at the cursor.
#pragma once

#include "control/ui/popup.h"
#include "control/ui/scroll_bar.h"
#include "control/windows/lookup/lookups.h"
#include "support/formats/idiom_file.h"

#include <deque>

namespace kavel {

class idiomWnd : public subBase {
public:
    idiomWnd();

    bool isOn() const { return file_.has_value(); }
    // Reads the file. Tells the user when it cannot.
    bool loadPhraseFile();
    void freePhrases();

    void showPhrasesFor(Focus focus);
    // Shift with a digit chooses, and with Up and Down scrolls. False for any other key.
    bool takeKey(Keystroke key);
    void close() override;

protected:
    Size getClientSize() const override;
    void recalcLayout() override;
    void fitToScreen() override;
    void paintContents(const Canvas& canvas) override;

private:
    int matchCount() const { return static_cast<int>(matches_.size()); }
    bool scrolls() const;
    int textColumns() const;
    bool choosePhrase(int row);

    std::optional<IdiomFile> file_;
    std::span<const std::string> matches_;
    Focus focus_ = Focus::atCursor;
    bool completing_ = false; // our own edits of the line must not bring the window back
    // A row holds an idiom, and longer phrases than a list's line.
    class IdiomButton : public VOCA_BTN {
    public:
        using VOCA_BTN::VOCA_BTN;

    protected:
        std::size_t labelLimit() const override { return longestRow; }

    private:
        static constexpr std::size_t longestRow = 40;
    };

    std::deque<IdiomButton> rows_;
    ScrollBar scrollBar_{*this};
};

} // namespace kavel
