// Playing the idle show. It moves on a timer, so that everything else goes on meanwhile.
#include "control/windows/idle/idle_show.h"

#include "control/app/settings.h"
#include "control/ui/dialogs.h"
#include "control/ui/popup.h"
#include "control/ui/wnd_table.h"
#include "control/windows/idle/idle_texts.h"
#include "control/windows/kpad_wnd.h"
#include "support/win/install_folder.h"
#include "support/win/version.h"

KAVEL_EXPORT LRESULT CALLBACK animWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::dispatchWndMsg(window, message, wParam, lParam);
}

namespace kavel {
namespace {

constexpr UINT_PTR stepTimer = 1;
constexpr UINT pictureStepMs = 30;
constexpr int pictureShow = 20; // of the setting AnimType; any other is the text show

// An optional library, which draws one picture of a show of its own at each call.
using PlayAnimation = void(HWND window, int left, int top, int right, int bottom);

bool canPadShow() {
    const kpadWnd& pad = inputWindow();
    return pad.isOnScreen() && pad.isExpert() && !pad.isCaretFollowing() && isSubWndPoolEmpty();
}

std::vector<std::string> loadTexts() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const Bytes file = readFile(notesFolder() + NotesFile::fileName).value_or(Bytes());
    return idleTexts(NotesFile::parse(asText(file)), {now.wYear, now.wMonth, now.wDay},
                     std::string("翠嵐輸入法 ") + productVersion,
                     setting::playAnimQz.isOn() ? Greetings::yes : Greetings::no);
}

// Its window has no size, and is there for the timer.
class IdleAnim final : public wndBase {
public:
    IdleAnim() : wndBase({L"KavelAnimationWnd", L"KavelAnim2001", animWndProc}) {
        setWndObject(WndId::animation, *this);
    }

    void playAnimation();
    void stop();
    bool isPlaying() const { return playing_; }
    void paint(const Canvas& canvas) const;

    void destroy() override {
        stop();
        wndBase::destroy();
    }

    const Font& getFont() const override { return windowFont(); }

private:
    Size getClientSize() const override { return {}; }
    void fitToScreen() override { setPos(inputWindow().getPos()); }
    void onTimer(UINT_PTR id) override;

    bool loadAnimLib();
    void freeAnimLib();
    std::optional<ScrollFrame> frame() const {
        return scrollFrame(texts_[current_ % texts_.size()], inputWindow().columns(), step_);
    }

    bool playing_ = false;
    DWORD lastActivity_ = GetTickCount();
    std::vector<std::string> texts_;
    std::size_t current_ = 0; // the next show goes on where this one stops
    int step_ = 0;
    OwnedLibrary library_;
    PlayAnimation* drawPicture_ = nullptr;
};

void IdleAnim::playAnimation() {
    const auto delay = static_cast<DWORD>(std::max(setting::LogoDelayTime.get(), 0));
    if (playing_ || !getHwnd() || !canPadShow() || GetTickCount() - lastActivity_ < delay)
        return;
    texts_ = loadTexts();
    step_ = 0;
    const bool inPictures = setting::AnimType.get() == pictureShow && loadAnimLib();
    if (!inPictures && texts_.empty())
        return;
    playing_ = true;
    SetTimer(getHwnd(), stepTimer, inPictures ? pictureStepMs : std::max(setting::delayTime.get(), 0),
             nullptr);
}

void IdleAnim::stop() {
    lastActivity_ = GetTickCount();
    if (!playing_)
        return;
    playing_ = false;
    KillTimer(getHwnd(), stepTimer);
    freeAnimLib();
    inputWindow().invalidate();
}

void IdleAnim::onTimer(UINT_PTR id) {
    if (id != stepTimer || !playing_)
        return;
    if (!canPadShow())
        return stop();
    kpadWnd& pad = inputWindow();
    if (drawPicture_) {
        const Rect line = pad.getClientRect();
        return drawPicture_(pad.getHwnd(), line.x, line.y, line.right(), line.bottom());
    }
    ++step_;
    if (!frame()) {
        ++current_;
        step_ = 0;
    }
    pad.redraw();
}

void IdleAnim::paint(const Canvas& canvas) const {
    if (const std::optional<ScrollFrame> shown = drawPicture_ ? std::nullopt : frame())
        inputWindow().drawTextCell(canvas, shown->column, 0, shown->text, colors::user.ink);
}

bool IdleAnim::loadAnimLib() {
    library_.reset(LoadLibraryA((getAppDir() + "KvAnim.DLL").c_str()));
    drawPicture_ = findExport<PlayAnimation>(library_.get(), "KVIME_playAnimation");
    if (!drawPicture_ || !findExport<void()>(library_.get(), "KVIME_stopAnimation"))
        freeAnimLib();
    return drawPicture_ != nullptr;
}

void IdleAnim::freeAnimLib() {
    drawPicture_ = nullptr;
    library_.reset();
}

std::unique_ptr<IdleAnim> show;

} // namespace

void createAnimWnd() {
    show = std::make_unique<IdleAnim>();
}

void destroyAnimWnd() {
    show.reset();
}

void playTimedAnim() {
    show->playAnimation();
}

void stopAnimTimer() {
    if (show)
        show->stop();
}

bool isAnimPlaying() {
    return show && show->isPlaying();
}

void paintAnimation(const Canvas& canvas) {
    show->paint(canvas);
}

} // namespace kavel
