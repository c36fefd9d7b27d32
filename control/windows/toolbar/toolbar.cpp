// The toolbar's window: its buttons, their faces, and its place.
#include "control/windows/toolbar/toolbar.h"

#include "control/app/centre.h"
#include "control/app/settings.h"
#include "control/app/shared_block.h"
#include "control/input/input_options.h"
#include "control/ui/dialogs.h"
#include "control/ui/trackers.h"
#include "control/ui/wnd_table.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/menu/menu_command.h"
#include "control/windows/menu/popup_menu.h"
#include "control/windows/symbols/symbols.h"
#include "control/windows/toolbar/tip_wnd.h"
#include "libs/kvtbar2/kvtbar2.h"

#include <deque>

KAVEL_EXPORT LRESULT CALLBACK toolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr Size smallFace{18, 18};

constexpr ToolbarButton barOrder[] = {
    ToolbarButton::logo,    ToolbarButton::menu,       ToolbarButton::language, ToolbarButton::fullWidth,
    ToolbarButton::symbols, ToolbarButton::outputCode, ToolbarButton::syncTalk, ToolbarButton::speak,
};

const char* methodFace() {
    const InputOptions& options = centre().options();
    if (!options.chinese)
        return "bmp_emode";
    if (centre().inputKind() == InputKind::pinyin)
        return options.tongyong ? "bmp_cmody" : "bmp_cmodh";
    if (centre().inputKind() == InputKind::cangjie)
        return "bmp_cmodc";
    return options.hsu ? "bmp_cmodps" : "bmp_cmodp";
}

std::string outputFace() {
    const OutputCode code = setting::OCodePg.get();
    const bool hasOwn = code >= OutputCode::simplified && code <= OutputCode::simplifiedZhuyin;
    return hasOwn ? "bmp_out" + std::to_string(static_cast<int>(code)) : "bmp_big5";
}

std::string faceName(ToolbarButton button) {
    switch (button) {
    case ToolbarButton::menu:
        return "bmp_menus";
    case ToolbarButton::language:
        return methodFace();
    case ToolbarButton::fullWidth:
        return centre().options().fullWidth ? "bmp_fabc1" : "bmp_fabc2";
    case ToolbarButton::symbols:
        return isSymbolPageShown() ? "bmp_symb2" : "bmp_symb1";
    case ToolbarButton::outputCode:
        return outputFace();
    case ToolbarButton::syncTalk:
        return sharedState().speechOn ? "bmp_playV" : "bmp_stopV";
    case ToolbarButton::speak:
        return sharedState().speaking ? "bmp_kvvc2" : "bmp_kvvc1";
    default:
        return "bmp_klogo";
    }
}

// A pad that has grown, or been moved, must not lose the end of its line under the toolbar.
Rect clearOfPad(Rect place) {
    const kpadWnd& pad = inputWindow();
    const Rect line = pad.getWindowRect();
    if (pad.isOnScreen() && !pad.isCaretFollowing() && place.overlaps(line))
        place.y = line.y >= place.height ? line.y - place.height : line.bottom();
    return place;
}

class TbarButton : public BMP_BTN {
public:
    TbarButton(wndBase& owner, ToolbarButton id) : BMP_BTN(owner), id_(id) {}

    ToolbarButton id() const { return id_; }

protected:
    // The face fills the button, so the frame goes on top of it.
    void draw(const Canvas& canvas) const override {
        paintFace(canvas, isPressed() ? getRect().moved(1, 1) : getRect());
        if (isHovered())
            canvas.drawFrame(getRect(), isPressed() ? bevels::black : bevels::accent);
    }

private:
    ToolbarButton id_;
};

class toolbar : public codBase {
public:
    toolbar();

    // False keeps the old faces.
    bool toolbarLoadBitmaps(int style);
    void toolbarSetupButtons();

    const Font& getFont() const override { return windowFont(); }
    int frameWidth() const override { return 3; }

protected:
    Size getClientSize() const override { return isDisplayHidden() ? Size{} : barSize(); }
    void recalcLayout() override;
    void fitToScreen() override;
    void onMoved() override { savePositions(); }
    HCURSOR cursorAt(Point point) const override;
    bool onMouseHook(const MouseEvent& event) override;
    bool onMouseMsg(const MouseEvent& event) override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Size barSize() const { return {static_cast<int>(buttons_.size()) * face_.width, face_.height}; }
    HBITMAP bitmap(const std::string& name) const { return lookUp_ ? lookUp_(name.c_str()) : nullptr; }

    OwnedLibrary library_;
    decltype(getKvTbarBmpID)* lookUp_ = nullptr;
    Size face_ = smallFace;
    TipWnd tip_;
    std::deque<TbarButton> buttons_;
};

toolbar::toolbar() : codBase({L"KavelToolBar", L"KavelTbar2001", toolbarProc}) {
    for (const ToolbarButton id : barOrder) {
        TbarButton& button = buttons_.emplace_back(*this, id);
        button.onHover = [this, id](bool over) { over ? tip_.showTip(id) : tip_.close(); };
        button.onPress = [this] { tip_.close(); };
        button.onClick = [id] { toolbarAction(id); };
    }
    toolbarLoadBitmaps(setting::TbarSIdx.get());
    setVisible(setting::ToolBar.isOn());
    setWndObject(WndId::toolbar, *this);
}

// The small style may have a library of its own. Without one it shrinks the large faces.
bool toolbar::toolbarLoadBitmaps(int style) {
    const auto load = [](const char* name) {
        return OwnedLibrary(LoadLibraryA((getAppDir() + name).c_str()));
    };
    const bool isSmall = style == 0;
    OwnedLibrary library = isSmall ? load("kvtbar1.dll") : nullptr;
    if (!library)
        library = load("kvtbar2.dll");
    const auto lookUp = findExport<decltype(getKvTbarBmpID)>(library.get(), "getKvTbarBmpID");
    if (!lookUp)
        return false;
    library_ = std::move(library);
    lookUp_ = lookUp;
    const Size measured = bitmapSize(bitmap(isSmall ? "bmp_setup" : "bmp_menus"));
    face_ = measured.isEmpty() ? smallFace : measured;
    return true;
}

void toolbar::toolbarSetupButtons() {
    for (TbarButton& button : buttons_)
        button.setBitmap(bitmap(faceName(button.id())));
}

void toolbar::recalcLayout() {
    Rect place = Rect::at({frameWidth(), frameWidth()}, face_);
    for (TbarButton& button : buttons_) {
        button.setupAt(place);
        place.x += face_.width;
    }
    toolbarSetupButtons();
}

void toolbar::fitToScreen() {
    constexpr Point unset{-1, -1};
    const Rect area = workArea();
    const Point stored{setting::PositionTX.get(), setting::PositionTY.get()};
    const Point corner = stored == unset ? Point{area.width / 5 * 4, area.bottom()}
                                         : storedPlace(stored, {area.right(), area.bottom()});
    setPos(clearOfPad(Rect::at(corner, addFrameToSize(barSize())).keptInside(area)).corner());
}

HCURSOR toolbar::cursorAt(Point point) const {
    return getClientRect().contains(point) ? codBase::cursorAt(point) : movingCursor();
}

// The right button clicks no button: on the logo it opens the menu.
bool toolbar::onMouseHook(const MouseEvent& event) {
    if (event.action != MouseAction::rightDown && event.action != MouseAction::rightUp)
        return false;
    if (event.action == MouseAction::rightUp && buttons_.front().isMouseOver(event.point)) {
        tip_.close();
        showPopupMenu();
    }
    return true;
}

bool toolbar::onMouseMsg(const MouseEvent& event) {
    // An open pop-up has been placed clear of the toolbar, which therefore stays put.
    if (event.action == MouseAction::leftDown && !isSubWndPoolEmpty())
        return true;
    return codBase::onMouseMsg(event);
}

std::optional<LRESULT> toolbar::onMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND)
        return std::nullopt;
    doMenuCommand(MenuCommand{LOWORD(wParam)});
    return 0;
}

std::unique_ptr<toolbar> bar;

} // namespace

void createToolbar() {
    bar = std::make_unique<toolbar>();
}

void destroyToolbar() {
    bar.reset();
}

void refreshToolbar() {
    if (bar)
        bar->toolbarSetupButtons();
}

void toolbarToggle() {
    bar->setVisible(!bar->isVisible());
    setting::ToolBar.set(bar->isVisible());
    refreshAll();
}

void setToolbarStyle(int style) {
    setting::TbarSIdx.set(style);
    if (bar->toolbarLoadBitmaps(style))
        bar->refreshPos();
}

} // namespace kavel
