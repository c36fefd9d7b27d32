// The form of the on-screen keyboard for Hsu's layout, where a key's symbol depends on its neighbours.
// It is a chart to look things up in: the key of each symbol, or the symbols of each key.
#include "control/windows/keyboard/keyboard_keys.h"
#include "control/windows/keyboard/mpad_wnd.h"
#include "support/text/zhuyin_keys.h"

namespace kavel {
namespace {

constexpr int chartColumns = 34;
constexpr int chartRows = 8;
constexpr int tileRows = 2;
constexpr int symbolsInRow = 12;
constexpr int keysInRow = 10;
constexpr std::string_view letterRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

class HsuPadWnd final : public mpadWnd {
public:
    HsuPadWnd() {
        bySymbolButton_.onClick = [this] { showChart(true); };
        byKeyButton_.onClick = [this] { showChart(false); };
    }

    int charWidth() const override {
        return fittingWidth(windowFont().width() + growthOf(growths).width, chartColumns);
    }
    int charHeight() const override { return windowFont().height() + growthOf(growths).height; }

private:
    static constexpr Growth growths = {{-1, -1}, {8, 8}, {12, 12}};

    Size getClientSize() const override { return cellsToSize(chartColumns, chartRows); }

    void showChart(bool bySymbol) {
        bySymbol_ = bySymbol;
        recalcLayout();
    }

    void recalcLayout() override {
        constexpr int buttonColumns = 7;
        fitCapFonts(tile(0, 0, bySymbol_ ? symbolsInRow : keysInRow).size());
        bySymbolButton_.setup({chartColumns - 2 * buttonColumns - 2, chartRows - tileRows, buttonColumns},
                              "注音");
        byKeyButton_.setup({chartColumns - buttonColumns - 1, chartRows - tileRows, buttonColumns}, "鍵盤");
        bySymbolButton_.setSelected(bySymbol_);
        byKeyButton_.setSelected(!bySymbol_);
        for (TXT_BTN* button : {&bySymbolButton_, &byKeyButton_})
            button->adjust({0, charHeight() / 2}, {-1, 2});
    }

    Rect tile(int column, int row, int tilesInRow) const {
        const Rect line = cellToPixels({0, row * tileRows, chartColumns, tileRows});
        const int width = line.width / tilesInRow;
        return Rect{line.x + line.width % tilesInRow / 2 + column * width, line.y, width, line.height}.inset(
            0, 1);
    }

    static void paintTile(const Canvas& canvas, Rect tile) {
        canvas.fillRectColor(tile.inset(1), Color::paper);
        canvas.drawRoundFrame(tile, bevels::flat);
    }

    void paintContents(const Canvas& canvas) override {
        bySymbol_ ? paintBySymbol(canvas.with(capFont())) : paintByKey(canvas);
    }

    void paintBySymbol(const Canvas& canvas) const {
        for (int place = 0, shown = 0; const char key : hsuKeyOrder) {
            const std::string symbol = symbolAtPlace(place++);
            if (symbol.empty())
                continue;
            const Rect rect = tile(shown % symbolsInRow, shown / symbolsInRow, symbolsInRow);
            const Rect upper{rect.x, rect.y + 1, rect.width, rect.height / 2};
            paintTile(canvas, rect);
            canvas.drawText(upper, symbol, Color::black, Align::centre);
            canvas.drawText(upper.moved(0, upper.height - 2), toUpperAscii({&key, 1}), colors::marked.ink,
                            Align::centre);
            ++shown;
        }
    }

    void paintByKey(const Canvas& canvas) const {
        for (int row = 0; const std::string_view letters : letterRows) {
            for (int column = 0; const char key : letters) {
                Rect rect = tile(column++, row, keysInRow);
                rect.x += row * rect.width / 2;
                paintTile(canvas, rect);
                paintCap(canvas, rect, toUpperAscii({&key, 1}), symbolsOfKey(key, hsuKeyOrder), Color::black);
            }
            ++row;
        }
    }

    bool bySymbol_ = true;
    TXT_BTN bySymbolButton_{*this};
    TXT_BTN byKeyButton_{*this};
};

} // namespace

std::unique_ptr<mpadWnd> makeHsuPad() {
    return std::make_unique<HsuPadWnd>();
}

} // namespace kavel
