// The key-mapping window, in each of its codes.
#include "control/windows/lookup/kmap_wnd.h"

#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/input/input_line.h"
#include "control/tables/descriptors.h"
#include "control/ui/dialogs.h"
#include "control/windows/beside_pad.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lookup/key_map_text.h"
#include "support/text/pinyin.h"
#include "support/text/zhuyin_keys.h"
#include "support/win/install_folder.h"

#include <utility>

KAVEL_EXPORT LRESULT CALLBACK kmapWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr int cellSide = 26;
constexpr int zhuyinCells = 4;
constexpr int otherCells = 5;

// Shows a reading: the one in the line, else the character's usual one.
class SoundKeyMapWnd : public kmapWnd {
protected:
    SoundKeyMapWnd(InputKind kind, int cellCount, MapId mapId)
        : kmapWnd(kind, cellCount, std::make_unique<PhTable>(), std::make_unique<PhExtTable>()),
          mapId_(mapId) {}

    std::optional<std::string> codeOf(Big5Char character, Pcode14 sound) const override {
        if (!sound.isSyllable())
            sound = syllableOfKeys(findKeys(character).value_or(""));
        return sound ? std::optional(syllableInCode(sound, mapId_)) : std::nullopt;
    }

private:
    MapId mapId_;
};

class PhKeyMapWnd : public SoundKeyMapWnd {
public:
    PhKeyMapWnd() : SoundKeyMapWnd(InputKind::zhuyin, zhuyinCells, MapId::zhuyin) {}
};

class PyKeyMapWnd : public SoundKeyMapWnd {
public:
    explicit PyKeyMapWnd(MapId mapId) : SoundKeyMapWnd(InputKind::pinyin, otherCells, mapId) {}

private:
    void paintContents(const Canvas& canvas) override { paintCell(canvas, cellRect(0, cellCount()), text()); }
};

// Few systems have a Braille font. Without one the dots are drawn.
class BrailleKeyMapWnd : public SoundKeyMapWnd {
public:
    BrailleKeyMapWnd() : SoundKeyMapWnd(InputKind::zhuyin, otherCells, MapId::braille) {}

private:
    static constexpr int dotRows = 3;
    static constexpr int dotPitch = 7;
    static constexpr Size raisedDot{5, 5};
    static constexpr Size flatDot{1, 1};

    bool showsTypedKeys() const override { return false; }

    void paintContents(const Canvas& canvas) override {
        if (brailleFont().hasOwnFace())
            return paintCell(canvas.with(brailleFont()), cellRect(0, cellCount()), text());
        paintCell(canvas, cellRect(0, cellCount()), {});
        for (int place = 0; const char cell : text().substr(0, cellCount())) {
            const Rect area = cellRect(place++).centred({2 * dotPitch, dotRows * dotPitch});
            for (int dot = 0; dot < 2 * dotRows; ++dot) {
                const Rect spot{area.x + dot / dotRows * dotPitch, area.y + dot % dotRows * dotPitch,
                                dotPitch, dotPitch};
                if (brailleDots(cell) >> dot & 1)
                    canvas.drawEllipse(spot.centred(raisedDot), colors::user.ink, colors::user.ink);
                else
                    canvas.fillRectColor(spot.centred(flatDot), Color::shadow);
            }
        }
    }
};

class CjKeyMapWnd : public kmapWnd {
public:
    CjKeyMapWnd()
        : kmapWnd(InputKind::cangjie, otherCells, std::make_unique<CjTable>(),
                  std::make_unique<CjExtTable>()) {}

private:
    std::optional<std::string> codeOf(Big5Char character, Pcode14) const override {
        const std::optional<std::string> keys = findKeys(character);
        return keys ? std::optional(radicalsOfCode(*keys)) : std::nullopt;
    }
};

std::unique_ptr<kmapWnd> windowOf(MapId mapId) {
    switch (mapId) {
    case MapId::tongyong:
    case MapId::hanyu:
        return std::make_unique<PyKeyMapWnd>(mapId);
    case MapId::cangjie:
        return std::make_unique<CjKeyMapWnd>();
    case MapId::braille:
        return std::make_unique<BrailleKeyMapWnd>();
    default:
        return std::make_unique<PhKeyMapWnd>();
    }
}

} // namespace

kmapWnd::kmapWnd(InputKind kind, int cellCount, std::unique_ptr<tblBase> table,
                 std::unique_ptr<tblBase> extTable)
    : subBase({L"KavelKeyMapping", L"KavelKmap2001", kmapWndProc}), kind_(kind), cellCount_(cellCount),
      table_(std::move(table)), extTable_(std::move(extTable)) {}

std::unique_ptr<kmapWnd> kmapWnd::make(MapId mapId) {
    std::unique_ptr<kmapWnd> window = windowOf(mapId);
    window->setVisible(mapId > MapId::none && mapId <= MapId::braille && window->loadTables());
    return window;
}

bool kmapWnd::loadTables() {
    const std::string folder = getAppPath();
    extTable_->load(folder);
    const TableStatus status = table_->load(folder);
    if (status != TableStatus::loaded)
        showComplaint(tableStatusText(status, table_->pathIn(folder)));
    return status == TableStatus::loaded;
}

std::optional<std::string> kmapWnd::findKeys(Big5Char character) const {
    const std::optional<std::string> keys = table_->findKeys(character);
    return keys ? keys : extTable_->findKeys(character);
}

bool kmapWnd::showsTypedKeys() const {
    return kind_ == centre().inputKind();
}

void kmapWnd::stepAside() {
    hide();
    isAside_ = true;
}

void kmapWnd::update(Focus focus) {
    if (!isVisible())
        return;
    if (std::exchange(isAside_, false))
        setWindowPos();
    const kavelIME& line = centre().line();
    const bool isTyping = !line.keys().empty();
    const bool wasTyped = std::exchange(isTyped_, isTyping && showsTypedKeys());
    if (isTyped_)
        return showKeys(line.readingText());

    const bool lastTyped = focus == Focus::lastTyped || !inputWindow().isExpert();
    const Big5Char character = lastTyped ? line.lastCode() : line.charAtCursor();
    const Pcode14 sound = lastTyped ? line.lastSound() : centre().link().getFocusCode();
    // The last code stays to be read, also after the line has gone. Keys that were dropped do not.
    if (std::optional<std::string> code = character && !isTyping ? codeOf(character, sound) : std::nullopt)
        showKeys(std::move(*code));
    else if (wasTyped)
        showKeys({});
}

void kmapWnd::showKeys(std::string text) {
    if (std::exchange(text_, std::move(text)) != text_)
        redraw();
}

Size kmapWnd::getClientSize() const {
    const kpadWnd& pad = inputWindow();
    if (isDisplayHidden() || !pad.isOnScreen() || centre().inputKind() == InputKind::phrases)
        return {};
    return {cellCount_ * cellSide, cellSide};
}

void kmapWnd::fitToScreen() {
    setPos(placeBesidePad(*this, Direction::down));
}

Rect kmapWnd::cellRect(int first, int count) const {
    return {frameWidth() + first * cellSide, frameWidth(), count * cellSide, cellSide};
}

void kmapWnd::paintCell(const Canvas& canvas, Rect cell, std::string_view text) {
    canvas.fillRectColor(cell.inset(1), Color::paper);
    canvas.drawRoundFrame(cell, {Color::silver, Color::silver});
    canvas.drawText(cell, text, colors::user.ink, Align::centre);
}

void kmapWnd::paintContents(const Canvas& canvas) {
    std::vector<std::string_view> characters = splitChars(text_);
    characters.resize(cellCount_);
    for (int place = 0; const std::string_view character : characters)
        paintCell(canvas, cellRect(place++), character);
}

} // namespace kavel
