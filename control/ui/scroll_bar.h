// The vertical scroll bar of a list.
#pragma once

#include "control/ui/controls.h"
#include "control/ui/scroll_model.h"

namespace kavel {

class ScrollBar : public WND_BTN {
public:
    static constexpr int columns = 2;

    explicit ScrollBar(wndBase& owner) : WND_BTN(owner) {}

    // Another row is first now.
    std::function<void(int firstItem)> scrolled;

    // Starts at the top. The bar stays hidden when the items fit into one row.
    void setup(int column, int row, int heightRows, int totalItems, int itemsPerRow);

    int firstItem() const { return model_.firstItem(); }
    // Follows a list that has moved by itself; `scrolled` is not called.
    void setFirstItem(int item);

    void lineUp() { report(model_.scrollBy(-1)); }
    void lineDown() { report(model_.scrollBy(1)); }

protected:
    void draw(const Canvas& canvas) const override;
    void paintFace(const Canvas& canvas, Rect rect) const override;
    void pressedAt(Point point) override;
    void draggedTo(Point point) override;
    void held() override;

private:
    enum class Piece { upArrow, downArrow, thumb };

    Rect rectOf(Piece piece) const;
    void report(bool moved);

    ScrollModel model_;
    Piece grabbed_ = Piece::thumb;
    int grabY_ = 0; // where on the thumb the mouse holds it
    Point mouse_;
};

} // namespace kavel
