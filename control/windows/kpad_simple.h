// The form of the pad in which the user chooses each character: the typed keys above, and below them
// eight of the characters that they match.
#pragma once

#include "control/input/input_line.h"
#include "control/ui/controls.h"
#include "control/windows/kpad_wnd.h"

#include <deque>

namespace kavel {

class KpadSimpleWnd : public kpadWnd {
public:
    KpadSimpleWnd();

    bool isExpert() const override { return false; }
    int columns() const override;
    Size extraBorder() const override { return {margin, margin}; }
    Conversion convertLine() override;
    void followCaret() override;
    bool onImeKey(std::uint16_t key, std::int32_t keyData) override;

protected:
    Size lineSize() const override { return cellsToSize(columns(), rows()); }
    int rows() const override { return 2; }
    void recalcLayout() override;
    void paintContents(const Canvas& canvas) override;

private:
    // A character, with the digit that chooses it.
    class ChoiceButton : public KEYIN_BTN {
    public:
        ChoiceButton(KpadSimpleWnd& pad, char key) : KEYIN_BTN(pad), pad_(pad), key_(key) {}

    protected:
        void paintFace(const Canvas& canvas, Rect rect) const override;

    private:
        const KpadSimpleWnd& pad_;
        char key_;
    };

    bool onChoiceKey(Keystroke key);
    void choose(std::size_t place);
    void turnPage(int pages);
    void showCandidates(std::vector<Candidate> candidates);

    std::string keys_; // that the candidates belong to
    std::vector<Candidate> candidates_;
    std::size_t pageTop_ = 0;
    bool choosing_ = false; // the keys are finished, and digits choose

    std::deque<ChoiceButton> choices_;
    ArrowButton previousPage_{*this, Direction::up};
    ArrowButton nextPage_{*this, Direction::down};
};

} // namespace kavel
