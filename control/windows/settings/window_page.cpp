// The input-window page: its controls, its previews, and the settings behind them.
#include "control/windows/settings/window_page.h"

#include "control/app/settings.h"
#include "control/ui/appearance.h"
#include "control/ui/dialogs.h"
#include "control/ui/msg_wnd.h"
#include "control/windows/menu/menu_command.h"
#include "control/windows/toolbar/toolbar.h"
#include "libs/kvrc32/kvrc32.h"
#include "support/io/file.h"
#include "support/io/path.h"

#include <commdlg.h>

namespace kavel {
namespace {

constexpr Label headings[] = {{4, 1, "1. 視窗位置"}, {4, 2, "2. 字型選擇"}, {4, 3, "3. 背景顏色"},
                              {4, 8, "4. 視窗大小"}, {4, 9, "5. 輸入行"},   {4, 13, "6. 輸入行外框："}};

constexpr Label positions[] = {{18, 1, "游標跟隨"}, {30, 1, "固定位置"}};
constexpr int followingPlace = 0;
constexpr int fixedPlace = 1;

constexpr Label fonts[] = {{18, 2, "預設"}, {26, 2, "自訂"}};
constexpr int usualFontPlace = 0;
constexpr int ownFontPlace = 1;

constexpr Label swatches[] = {{6, 4, " 1", 6},  {16, 4, " 2", 6}, {26, 4, " 3", 6}, {36, 4, " 4", 6},
                              {46, 4, " 5", 6}, {6, 6, " 6", 6},  {16, 6, " 7", 6}, {26, 6, " 8", 6}};
constexpr int firstSwatchBackground = 1;

// In the order of SizeMode, and of MetalTone.
constexpr Label sizes[] = {{18, 8, "最小"}, {28, 8, "最大"}, {38, 8, "自定"}};
constexpr Label tones[] = {{12, 10, "淺紅色"}, {22, 10, "淺灰色"}, {32, 10, "淺藍色"},
                           {42, 10, "淺綠色"}, {12, 11, "淺紫色"}, {22, 11, "淺黃色"}};

constexpr Label shapes[] = {{12, 14, "直角"},   {22, 14, "圓角"},   {32, 14, "稜角"},
                            {42, 14, "正斜角"}, {12, 15, "倒斜角"}, {22, 15, "鉛筆"}};
constexpr ShapeKind shapeKinds[] = {ShapeKind::square,  ShapeKind::round,  ShapeKind::diamond,
                                    ShapeKind::tapered, ShapeKind::flared, ShapeKind::pencil};

int placeOf(ShapeKind shape) {
    const auto found = std::ranges::find(shapeKinds, shape);
    return found == std::end(shapeKinds) ? 0 : static_cast<int>(found - shapeKinds);
}

// The usual face, in the usual height of the size chosen.
LOGFONTW defaultInputFont(SizeMode mode) {
    return fixedChineseFont(usualFontHeight(mode));
}

std::optional<LOGFONTW> chooseInputFont(HWND owner) {
    LOGFONTW font{};
    GetObjectW(userFont().handle(), sizeof font, &font); // the one on the screen, which may be a stand-in
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS;
    return ChooseFontW(&dialog) ? std::optional(font) : std::nullopt;
}

void setTextColor(COLORREF color) {
    Appearance look = appearance();
    look.textColor = color;
    setAppearance(look);
    refreshAll();
}

} // namespace

WindowPage::WindowPage(PageHost& host) : SettingsPage(host), bitmapPath_(setting::BmpPath.get()) {
    add(position_, positions);
    add(font_, fonts, [this] {
        if (font_.selected() == usualFontPlace)
            previewFace(defaultInputFont(SizeMode{size_.selected()}));
    });
    add(chooseFont_, {32, 2, "選擇字型", 10}, [this] { chooseFont(); });
    add(chooseColor_, {44, 2, "字體顏色", 10}, [this] { chooseTextColor(); });
    add(background_, swatches, [this] { ownBackground_.setChecked(false); });
    add(ownBackground_, {38, 6, "自定"});
    add(browse_, {44, 6, "瀏覽..", 8}, [this] { chooseBitmap(); });
    add(size_, sizes, [this] { previewSize(); });
    add(metal_, {18, 9, "３Ｄ漸層"});
    add(tone_, tones);
    add(shape_, shapes);

    const Appearance& look = appearance();
    position_.selectRadio(inputWindow().isCaretFollowing() ? followingPlace : fixedPlace);
    font_.selectRadio(hasExtraDlgFont() ? ownFontPlace : usualFontPlace);
    background_.selectRadio(look.background - firstSwatchBackground);
    ownBackground_.setChecked(look.userBackground);
    size_.selectRadio(static_cast<int>(inputWindow().sizeMode()));
    metal_.setChecked(look.metal3D);
    tone_.selectRadio(static_cast<int>(look.metalTone));
    shape_.selectRadio(placeOf(look.padShape));
    followChoices();
    rememberApplied();
}

void WindowPage::paint(const Canvas& canvas) const {
    paintHeadings(canvas, headings);
    for (int place = 0; place < std::ssize(swatches); ++place) {
        const Rect swatch = rectOf(swatches[place]);
        canvas.drawBitmap(swatch, getKvBgBmpID(firstSwatchBackground + place));
        if (place == background_.selected())
            canvas.drawFrame(swatch, bevels::accent, ownBackground_.isChecked() ? 1 : 2);
        else
            canvas.drawFrame(swatch, bevels::flat);
    }
}

void WindowPage::followChoices() {
    position_.items()[followingPlace].setDimmed(!inputWindow().isExpert());
    tone_.setDimmed(!metal_.isChecked());
    shape_.setDimmed(!metal_.isChecked());
}

void WindowPage::previewSize() {
    kpadWnd& pad = inputWindow();
    if (pad.sizeMode() == SizeMode::normal)
        customSize_ = pad.padSize();
    const SizeMode mode{size_.selected()};
    if (mode == SizeMode::normal)
        pad.setPadSize(customSize_);
    pad.resize(mode);
}

void WindowPage::previewFace(const LOGFONTW& font) {
    const LONG customHeight = customSize_.font.lfHeight;
    customSize_.font = font;
    customSize_.font.lfHeight = customHeight;
    if (setUserFont(font))
        inputWindow().resize(SizeMode{size_.selected()});
}

void WindowPage::chooseFont() {
    host_.runChooser([this](HWND owner) {
        if (const std::optional<LOGFONTW> font = chooseInputFont(owner)) {
            font_.selectRadio(ownFontPlace);
            size_.selectRadio(static_cast<int>(SizeMode::normal));
            previewFace(*font);
            markChanged();
        }
    });
}

void WindowPage::chooseTextColor() {
    host_.runChooser([this](HWND owner) {
        if (const std::optional<COLORREF> color = chooseColor(owner)) {
            font_.selectRadio(ownFontPlace); // the usual font comes in black only
            setTextColor(*color);
            markChanged();
        }
    });
}

void WindowPage::chooseBitmap() {
    host_.runChooser([this](HWND) {
        const std::string folder(folderOf(bitmapPath_));
        if (const auto path =
                openFileDialog(L"BMP Files (*.BMP)|*.BMP|", folder.empty() ? getAppDir() : folder)) {
            bitmapPath_ = *path;
            ownBackground_.setChecked(true);
            markChanged();
        }
    });
}

void WindowPage::store() {
    const bool ownFont = font_.selected() == ownFontPlace;
    if (ownFont != hasExtraDlgFont())
        doMenuCommand(MenuCommand::toggleLargeFont);
    if (!ownFont)
        doMenuCommand(MenuCommand::defaultTextColor);

    const bool following = position_.selected() == followingPlace;
    if (following != inputWindow().isCaretFollowing())
        toolbarAction(ToolbarButton::followCaret);
    // The size was stored with its preview, but the two fixed ones are not for a line that follows the caret.
    if (following && inputWindow().sizeMode() != SizeMode::normal) {
        size_.selectRadio(static_cast<int>(SizeMode::normal));
        previewSize();
    }

    storeFrame();
    storeBackground();
    rememberApplied();
}

void WindowPage::storeFrame() {
    if (metal_.isChecked() != appearance().metal3D)
        doMenuCommand(MenuCommand::toggleMetal3D);
    if (metal_.isChecked()) {
        doMenuCommand(commandFor(MenuCommand::firstMetalTone, tone_.selected()));
    } else {
        tone_.selectRadio(static_cast<int>(appearance().metalTone));
        shape_.selectRadio(placeOf(ShapeKind::square));
    }
    doMenuCommand(commandFor(MenuCommand::firstPadShape, shapeKinds[shape_.selected()]));
}

void WindowPage::storeBackground() {
    if (ownBackground_.isChecked() && !fileExists(bitmapPath_)) {
        ownBackground_.setChecked(false);
        showComplaint("找不到背景圖檔，改用內建的背景");
    }
    Appearance look = appearance();
    look.background = firstSwatchBackground + background_.selected();
    look.userBackground = ownBackground_.isChecked();
    if (look.userBackground)
        setting::BmpPath.set(bitmapPath_);
    setAppearance(look);
    refreshAll();
}

void WindowPage::rememberApplied() {
    appliedSize_ = inputWindow().padSize();
    appliedColor_ = appearance().textColor;
}

void WindowPage::cancel() {
    if (!isChanged())
        return;
    if (appearance().textColor != appliedColor_)
        setTextColor(appliedColor_);
    inputWindow().setPadSize(appliedSize_);
}

} // namespace kavel
