// The about panel: the product's name and version above a banner that changes every second.
#include "control/windows/info/info_dialogs.h"

#include "control/app/settings.h"
#include "control/windows/info/info_dlg.h"
#include "control/windows/menu/launch.h"
#include "libs/kvrc32/kvrc32.h"
#include "support/win/version.h"

namespace kavel {
namespace {

constexpr int columns = 40;
constexpr UINT_PTR bannerTimer = 2;
constexpr UINT bannerMs = 1000;
constexpr Size bannerSize{304, 49};
constexpr int margin = 8;

// Written over the banners, so that they follow the display code page.
constexpr std::string_view slogans[] = {"整句轉換", "注音、拼音、倉頡", "學會您的用字",
                                        "邊打邊唸", "正體、簡體都能打", "片語與成語"};

class AboutPanel final : public InfoDlg {
public:
    AboutPanel() : InfoDlg({.columns = columns, .rows = 12}) {}

    void show() {
        if (showInfoDlg())
            SetTimer(getHwnd(), bannerTimer, bannerMs, nullptr);
    }

    void close() override {
        KillTimer(getHwnd(), bannerTimer);
        InfoDlg::close();
    }

private:
    // The pictures do not shrink with the font.
    Size getClientSize() const override {
        const Size cells = InfoDlg::getClientSize();
        constexpr Size smallest{320, 240};
        return {std::max(cells.width, smallest.width), std::max(cells.height, smallest.height)};
    }

    void recalcLayout() override;
    void paintFrame(const Canvas& canvas) override;
    void paintContents(const Canvas& canvas) override;
    bool onMouseMsg(const MouseEvent& event) override;
    void onTimer(UINT_PTR id) override;

    // In the middle of the width.
    Rect placed(int top, Size size) const { return Rect::at({getOwnRect().centred(size).x, top}, size); }
    Rect lineRect(int line) const {
        const int top = title_.getRect().bottom() + margin + line * charHeight();
        return placed(top, {getClientRect().width, charHeight()});
    }
    Rect bannerRect() const {
        return placed(getClientRect().bottom() - margin - bannerSize.height, bannerSize);
    }

    // The panel takes the keys while it is open, and a box that tells of a failure would keep it open.
    std::function<void()> closingFirst(std::function<void()> open) {
        return [this, open = std::move(open)] {
            close();
            open();
        };
    }

    HyperLink title_{*this, closingFirst(openProductNews)};
    HyperLink maker_{*this, closingFirst([] { openWebAddress(setting::HomeURL.get(), help::manual); })};
    HyperLink manual_{*this, closingFirst([] { openHelpItem(help::manual); })};
    std::size_t banner_ = 0;
};

void AboutPanel::recalcLayout() {
    title_.setupAt(placed(getClientRect().y + margin, bitmapSize(getKvTitleBmpID(0))));
    const Size logo = bitmapSize(getCompanyLogoBmpID());
    maker_.setupAt(placed(bannerRect().y - margin - logo.height, logo));
    const Size label = cellsToSize(static_cast<int>(help::manual.name.size()), 1);
    manual_.setupAt(lineRect(2).centred(label), help::manual.name);
}

// White, as the maker's logo is.
void AboutPanel::paintFrame(const Canvas& canvas) {
    canvas.fillRectColor(getOwnRect(), Color::white);
    paintOutline(canvas);
}

void AboutPanel::paintContents(const Canvas& canvas) {
    canvas.blitBitmap(title_.getRect().corner(), getKvTitleBmpID(0));
    canvas.drawText(lineRect(0), std::string("翠嵐輸入法 ") + productVersion + " 版", Color::black,
                    Align::centre);
    canvas.drawText(lineRect(1), "資料來源與授權請見 NOTICE.txt", Color::black, Align::centre);
    canvas.blitBitmap(maker_.getRect().corner(), getCompanyLogoBmpID());
    canvas.blitBitmap(bannerRect().corner(), resBitmap("banner_" + std::to_string(banner_ + 1)));
    canvas.drawText(bannerRect().inset(2 * margin, 0), slogans[banner_], Color::white);
}

bool AboutPanel::onMouseMsg(const MouseEvent& event) {
    if (event.action == MouseAction::leftUp || event.action == MouseAction::rightUp)
        close();
    return true;
}

void AboutPanel::onTimer(UINT_PTR id) {
    if (id != bannerTimer)
        return;
    banner_ = (banner_ + 1) % std::size(slogans);
    invalidate();
}

} // namespace

void openWebLinkPanel() {
    static AboutPanel panel;
    panel.show();
}

} // namespace kavel
