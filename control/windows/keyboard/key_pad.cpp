// The form of the on-screen keyboard whose keys are clicked.
#include "control/app/centre.h"
#include "control/app/shared_block.h"
#include "control/input/input_options.h"
#include "control/windows/keyboard/keyboard_keys.h"
#include "control/windows/keyboard/mpad_wnd.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/toolbar/toolbar.h"
#include "support/protocol/centre_client.h"

#include <cctype>
#include <deque>

namespace kavel {
namespace {

std::vector<ScreenKey> keysOfMode() {
    const InputOptions& options = centre().options();
    if (!options.chinese)
        return englishKeys();
    switch (centre().inputKind()) {
    case InputKind::zhuyin:
        return zhuyinKeys(options.layout.keyOrder());
    case InputKind::cangjie:
        return cangjieKeys();
    case InputKind::big5Code:
        return big5CodeKeys();
    default:
        return pinyinKeys();
    }
}

void pressKey(std::uint16_t code) {
    if (code == ScreenKey::startKey) {
        SendNotifyMessageW(windowFromLong(sharedState().imeUiWnd), WM_IMEUI_STARTKEY, messageMarker, 0);
    } else if (code == keycode::capsLock) {
        toolbarAction(ToolbarButton::language);
    } else {
        // As a real key would come, since the line reads Shift off a letter's case.
        const bool isCapital = code <= '~' && centre().options().capsLock != isShiftHeld();
        inputWindow().onImeKey(isCapital ? static_cast<std::uint16_t>(std::toupper(code)) : code,
                               keycode::plain);
    }
}

class KeyPadWnd final : public mpadWnd {
public:
    int charWidth() const override {
        return fittingWidth(windowFont().height() / 2 + growthOf(growths).width, keyboardColumns);
    }
    int charHeight() const override { return windowFont().height() + growthOf(growths).height; }

private:
    static constexpr Growth growths = {{1, 2}, {8, 16}, {16, 32}};

    class Key : public KEYIN_BTN {
    public:
        explicit Key(KeyPadWnd& pad) : KEYIN_BTN(pad), pad_(pad) {
            onClick = [this] { pressKey(key_.code); };
        }
        void assign(ScreenKey key);

    private:
        void paintFace(const Canvas& canvas, Rect rect) const override;

        const KeyPadWnd& pad_;
        ScreenKey key_{};
    };

    // Beside the caret, the line is all that the code entry needs.
    Size getClientSize() const override {
        if (centre().inputKind() == InputKind::big5Code && inputWindow().isCaretFollowing())
            return {};
        return cellsToSize(keyboardColumns, keyboardRows);
    }

    void recalcLayout() override {
        fitCapFonts(cellsToSize(2, 1));
        for (std::size_t i = 0; ScreenKey & key : keysOfMode()) {
            if (i == keys_.size())
                keys_.emplace_back(*this);
            keys_[i++].assign(std::move(key));
        }
    }

    std::deque<Key> keys_;
};

void KeyPadWnd::Key::assign(ScreenKey key) {
    key_ = std::move(key);
    setup({key_.column, key_.row, key_.columns});
    // The rows leave the last column free, which is shared between the two sides.
    const int gap = std::max(1, pad_.charWidth() / 16);
    adjust({pad_.charWidth() / 2, 0}, {-gap, -gap});
    setDimmed(!key_.isUsable);
}

void KeyPadWnd::Key::paintFace(const Canvas& canvas, Rect rect) const {
    constexpr COLORREF clear = RGB(0xFF, 0xFF, 0xFF);
    if (key_.code != keycode::enter)
        return pad_.paintCap(canvas, rect, key_.label, key_.symbols,
                             isDimmed() ? Color::silver : Color::black);
    const HBITMAP picture = resBitmap("bmp_enter");
    canvas.drawBitmapTransparent(rect.centred(bitmapSize(picture)).corner(), picture, clear);
}

} // namespace

std::unique_ptr<mpadWnd> makeKeyPad() {
    return std::make_unique<KeyPadWnd>();
}

} // namespace kavel
