#include "control/ui/appearance.h"
#include "control/ui/canvas.h"
#include "control/ui/dc_base.h"
#include "control/ui/dialogs.h"
#include "control/ui/host.h"
#include "control/ui/msg_wnd.h"
#include "control/ui/options.h"
#include "control/ui/scroll_bar.h"
#include "support/io/file.h"
#include "support/protocol/centre_client.h"
#include "support/win/font_faces.h"
#include "tests/driver/desktop.h"
#include "tests/driver/input.h"
#include "tests/support/test.h"

using namespace kavel;
using test::eventually;

namespace {

// An application with the focus, and the pool of pop-ups.
struct Desktop : UiHost {
    Desktop() {
        setUiHost(this);
        loadAppearance();
        REQUIRE(createFonts());
        REQUIRE(createSubWndPool(application.get()));
        test::activate(application.get());
    }
    ~Desktop() override {
        destroySubWndPool();
        setUiHost(nullptr);
    }
    void popupOpened(HWND) override { ++openPopups; }
    void popupClosed() override { --openPopups; }

    OwnedWindow application{CreateWindowW(L"Edit", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                          nullptr, nullptr, nullptr)};
    int openPopups = 0;
};

struct Blank : popBase {
    Size getClientSize() const override { return cellsToSize(10, 3); }
    void fitToScreen() override { setPos({left, 200}); }
    void onCustomMsg(const CommandRecord& record, std::string_view text) override {
        heard += std::to_string(record.value) + std::string(text);
    }
    int left = 0;
    std::string heard;
};

// One of every kind of control.
struct Sampler : popBase {
    Sampler() {
        static constexpr std::string_view pages[] = {"輸入法與鍵盤", "輸入視窗"};
        tabs.setup({1, 0, 14}, pages);
        methods.add({4, 2, 6}, "注音");
        methods.add({14, 2, 6}, "拼音").setDimmed(true);
        methods.add({24, 2, 6}, "倉頡");
        methods.selectRadio(0);
        automatic.setup({4, 3, 14}, "片語自動輸出");
        line.setup({2, 5, 14}, " 1.ㄒㄧㄥˊ");
        key.setup({18, 5, 3}, "ㄅ");
        next.setup({23, 5, 2});
        scrollBar.setup(34, 2, 5, 100, 10);
        ok.setup({1, 8, 8}, "確定");
        apply.setup({10, 8, 8}, "套用");
        apply.setDimmed(true);
        ok.onClick = apply.onClick = [this] { ++clicks; };
        group.add(methods);
        group.add(automatic);
    }
    std::string title() const override { return "設定選項"; }
    Size extraBorder() const override { return {4, 8}; }
    Size getClientSize() const override { return cellsToSize(38, 9); }
    void paintContents(const Canvas& canvas) override {
        tabs.drawPage(canvas, {0, 1, 38, 6});
        drawTextCell(canvas, 2, 4, "顯示對應碼 Pinyin", Color::accent);
    }

    TabStrip tabs{*this};
    RadioGroup methods{*this};
    CheckBox automatic{*this};
    VOCA_BTN line{*this};
    KEYIN_BTN key{*this};
    ArrowButton next{*this, Direction::right};
    ScrollBar scrollBar{*this};
    TXT_BTN ok{*this};
    TXT_BTN apply{*this};
    ButtonGroup group;
    int clicks = 0;
    bool letsGo = false;
    bool passesRightButton = false; // to the controls, where a pop-up would close

private:
    bool releasesOutside() const override { return letsGo; }
    bool onMouseHook(const MouseEvent& event) override {
        return !passesRightButton && popBase::onMouseHook(event);
    }
};

POINT at(Point point) {
    return {point.x, point.y};
}

void letMessagesThrough() {
    CHECK(eventually([rounds = 0]() mutable { return rounds++ > 0; }));
}

void click(const wndBase& window, Point point) {
    test::click(window.getHwnd(), at(point));
    letMessagesThrough();
}

void drag(const wndBase& window, Point from, Point to) {
    test::moveMouse(window.getHwnd(), at(from));
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    letMessagesThrough();
    test::moveMouse(window.getHwnd(), at(to));
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    letMessagesThrough();
}

// Presses the button over one point, leaves for another and comes back before letting go.
void pressAwayAndBack(const wndBase& window, Point point, Point away,
                      test::Button button = test::Button::left) {
    const bool left = button == test::Button::left;
    test::moveMouse(window.getHwnd(), at(point));
    mouse_event(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    letMessagesThrough();
    test::moveMouse(window.getHwnd(), at(away));
    letMessagesThrough();
    test::moveMouse(window.getHwnd(), at(point));
    mouse_event(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    letMessagesThrough();
}

} // namespace

TEST_CASE_FIXTURE(Desktop,
                  "either button clicks, and a window may let go of a control that the mouse leaves") {
    Sampler dialog;
    REQUIRE(dialog.open(Slide::downwards));
    const Point ok = dialog.ok.getRect().middle();
    pressAwayAndBack(dialog, ok, {1, 1});
    CHECK(dialog.clicks == 1);
    dialog.letsGo = true;
    pressAwayAndBack(dialog, ok, {1, 1});
    CHECK(dialog.clicks == 1);
    CHECK(GetCapture() == nullptr);

    dialog.passesRightButton = true;
    pressAwayAndBack(dialog, ok, ok, test::Button::right);
    CHECK(dialog.clicks == 2);
    dialog.passesRightButton = false;
    pressAwayAndBack(dialog, ok, ok, test::Button::right);
    CHECK(dialog.clicks == 2);
    CHECK(eventually([&] { return !dialog.isOpen(); }));
}

TEST_CASE_FIXTURE(Desktop, "a label keeps to the size of its control") {
    Sampler dialog;
    dialog.ok.setLabel("abcdefghijkl");
    CHECK(dialog.ok.labelText() == "abcdefghij");
    dialog.line.setLabel("abcdefghijklmnopqrst");
    CHECK(dialog.line.labelText() == "abcdefghijklmn");
    dialog.ok.setLabel("確定確定確定"); // never half a character
    CHECK(dialog.ok.labelText() == "確定確定確");
    dialog.automatic.setLabel("片語（自訂輸入法）");
    CHECK(dialog.automatic.labelText() == "片語（自訂輸入法）");
}

TEST_CASE_FIXTURE(Desktop, "the keys go to the newest pop-up that is open, whatever the order of closing") {
    std::deque<Blank> popups(8);
    for (int i = 0; i < 7; ++i) {
        popups[i].left = 100 * i;
        REQUIRE(popups[i].open());
    }
    CHECK_FALSE(popups[7].open());
    CHECK(popups[0].open());
    CHECK(openPopups == 7);

    popups[5].close();
    CHECK(topSubWnd() == &popups[6]);
    CHECK(topSubWnd()->onImeKey(keycode::escape, 0));
    CHECK(topSubWnd() == &popups[4]);

    test::moveMouse(popups[2].getHwnd(), {20, 20});
    CHECK(eventually([&] { return topSubWnd() == &popups[2]; }));
    test::click(popups[2].getHwnd(), test::Button::right);
    CHECK(eventually([&] { return topSubWnd() == &popups[1]; }));

    SUBCASE("their objects go") {
        popups.clear();
    }
    SUBCASE("their owner goes") {
        application.reset();
        CHECK_FALSE(popups[0].open());
    }
    CHECK(isSubWndPoolEmpty());
    CHECK(openPopups == 0);
}

TEST_CASE_FIXTURE(Desktop, "controls take the mouse and the keys, and the application keeps the focus") {
    Sampler dialog;
    REQUIRE(dialog.open(Slide::downwards));

    click(dialog, dialog.ok.getRect().middle());
    click(dialog, dialog.apply.getRect().middle());
    drag(dialog, dialog.ok.getRect().middle(), {1, 1});
    CHECK(dialog.clicks == 1);

    click(dialog, dialog.methods.items()[1].getRect().middle());
    CHECK(dialog.methods.selected() == 0);
    click(dialog, dialog.methods.items()[2].getRect().middle());
    CHECK(dialog.methods.selected() == 2);
    for (const std::uint16_t key :
         {keycode::up, keycode::up, std::uint16_t{' '}}) // past the dimmed one, and round
        CHECK(dialog.group.onOptionKey({key}));
    CHECK(dialog.automatic.isChecked());
    // Shift was down when the key was typed, whatever the keyboard holds by now.
    CHECK(dialog.group.onKey({keycode::tab, {.shift = true}}));
    CHECK(dialog.methods.items()[2].hasFocus());
    CHECK_FALSE(dialog.group.onOptionKey({keycode::down, {.ctrl = true}}));
    CHECK(dialog.group.onKey({keycode::tab}));
    CHECK(dialog.automatic.hasFocus());

    int firstItem = 0;
    dialog.scrollBar.scrolled = [&](int item) { firstItem = item; };
    const Rect bar = dialog.scrollBar.getRect();
    click(dialog, {bar.middle().x, bar.bottom() - 5});
    CHECK(firstItem == 10);
    drag(dialog, bar.middle(), {bar.x - 50, bar.bottom() + 50});
    CHECK(firstItem == 90);
    CHECK(test::holdButton(dialog.getHwnd(), {bar.middle().x, bar.y + 5}, [&] { return firstItem == 0; }));
    letMessagesThrough();

    const Point before = dialog.getPos();
    drag(dialog, {20, 8}, {50, 48});
    CHECK(dialog.getPos() == before + Point{30, 40});
    CHECK(GetFocus() == application.get());
    test::screenshot("controls", dialog.getHwnd());

    click(dialog, {dialog.getOwnRect().right() - 10, 10});
    CHECK_FALSE(dialog.isOpen());
    CHECK(dialog.controls().hovered() == nullptr); // or it would still be lit at the next opening
}

TEST_CASE_FIXTURE(Desktop, "a command arrives whole, and a forged address is not followed") {
    Blank window;
    REQUIRE(window.open());
    sendCustomMsg(window.getHwnd(), {Command::ignored, 1});
    sendCommand(window.getHwnd(), {Command::speakText, 2}, "你好");
    const CommandRecord forged{Command::quit, 3};
    SendMessageW(window.getHwnd(), WM_CUSTOMREC, messageMarker, reinterpret_cast<LPARAM>(&forged));
    SendMessageW(window.getHwnd(), WM_CUSTOMMSG, 0, 0);
    CHECK(window.heard == "12你好");
}

TEST_CASE_FIXTURE(Desktop, "a message replaces the one before it, and goes after its time") {
    msgWnd& window = messageWindow();
    REQUIRE(window.create(application.get()));
    CHECK_FALSE(showTimedMsg(""));
    CHECK(showTimedMsg("按錯鍵", 0));
    const int narrower = placeOnScreen(window.getHwnd()).width;
    CHECK(showTimedMsg("記憶體不足！\n請結束", 1));
    CHECK(window.text() == "記憶體不足！ 請結束");
    CHECK(placeOnScreen(window.getHwnd()).width > narrower);
    CHECK(eventually([&] { return !window.isOnScreen(); }));
}

TEST_CASE("a font's cell leaves room round the text") {
    for (const auto& [text, cell] : {std::pair{20, 24}, {24, 26}, {99, 100}}) {
        Font font;
        REQUIRE(font.create(chineseFont(text)));
        CHECK(font.height() == cell);
        CHECK(font.width() == (text + 1) / 2);
    }
}

TEST_CASE("the shared fonts have the measures of the system's fixed font, each in a face of its own") {
    REQUIRE(createFonts());
    LOGFONTW stock{};
    GetObjectW(GetStockObject(SYSTEM_FIXED_FONT), sizeof stock, &stock);
    const auto face = [](const Font& font) { return std::wstring(font.description().lfFaceName); };
    CHECK(windowFont().description().lfHeight == stock.lfHeight);
    CHECK(windowFont().description().lfPitchAndFamily == stock.lfPitchAndFamily);
    CHECK(face(windowFont()) == L"新細明體");
    CHECK(smallFont().description().lfHeight == 18);
    CHECK(face(smallFont()) == L"small");
    const LOGFONTW& braille = brailleFont().description();
    CHECK((braille.lfHeight == 20 && braille.lfWidth == 18 && braille.lfCharSet == DEFAULT_CHARSET));
    CHECK(face(brailleFont()) == brailleFace);

    // The face itself gives the cell its width.
    LOGFONTW own = chineseFont(22);
    lstrcpyW(own.lfFaceName, mingFace);
    Font font;
    REQUIRE(font.create(own));
    CHECK(font.hasOwnFace());
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(screen, font.handle());
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    CHECK(font.width() == metrics.tmAveCharWidth);
}

TEST_CASE("the enlarged dialog font follows the face of the line") {
    REQUIRE(createFonts());
    if (!hasExtraDlgFont())
        createExtraDlgFont();
    LOGFONTW other = chineseFont(24);
    lstrcpyW(other.lfFaceName, mingFace);
    REQUIRE(setUserFont(other));
    CHECK(std::wstring_view(dialogFont().description().lfFaceName) == mingFace);
    createExtraDlgFont();
    CHECK_FALSE(hasExtraDlgFont());
    removeFile(getAppDir() + "Kvfnt32.log");
}

TEST_CASE("a damaged font file leaves the line a font that can be read and fits the screen") {
    const std::string path = getAppDir() + "Kvfnt32.log";
    REQUIRE(saveLogFontFile(chineseFont(30)));
    REQUIRE(createFonts());
    CHECK(userFont().width() == 15);

    int unusable = 0;
    test::forEachDamagedCopy(asBytes(test::fileText(path)), [&](ByteView file) {
        test::writeText(path, asText(file));
        unusable += !createFonts() || userFont().width() < 4 || userFont().width() > 100;
    });
    CHECK(unusable == 0);
    removeFile(path);
}

TEST_CASE("frames and marks are drawn in their colours, and the focus mark goes as it came") {
    CHECK(getUiColor(static_cast<Color>(24)) == RGB(0x00, 0x00, 0xFF));
    CHECK(getUiColor(static_cast<Color>(3)) == RGB(0, 0, 0));
    CHECK(getUiColor(Color::black) == RGB(0, 0, 0));
    CHECK(getUiColor(Color::cream) == RGB(0xFF, 0xFF, 0xE1));

    REQUIRE(createFonts());
    const OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const WindowDc screen(nullptr);
    const OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), 40, 30));
    const Selected picture(dc.get(), bitmap.get());
    const Canvas canvas(dc.get(), windowFont(), CodePage::big5);
    const Rect whole{0, 0, 40, 30};
    canvas.fillRectColor(whole, Color::white);
    const auto at = [&](int x, int y) { return GetPixel(dc.get(), x, y); };

    canvas.drawXorDottedRect({2, 2, 20, 10});
    CHECK(at(2, 2) == RGB(0, 0, 0));
    CHECK(at(3, 2) == RGB(0xFF, 0xFF, 0xFF));
    CHECK(at(2, 11) == RGB(0, 0, 0));
    canvas.drawXorDottedRect({2, 2, 20, 10});
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            REQUIRE(at(x, y) == RGB(0xFF, 0xFF, 0xFF));

    canvas.drawTabFrame(whole, 4, {16, 8});
    const std::pair<POINT, Color> edges[] = {
        {{0, 20}, Color::shadow},  {{12, 0}, Color::shadow},  {{39, 20}, Color::black},
        {{20, 29}, Color::black},  {{1, 20}, Color::white},   {{12, 1}, Color::white},
        {{38, 20}, Color::silver}, {{20, 28}, Color::silver},
    };
    for (const auto& [point, color] : edges) {
        CAPTURE(point.x);
        CAPTURE(point.y);
        CHECK(at(point.x, point.y) == getUiColor(color));
    }
}
