// The editors' messages, and their word to the control centre.
#include "dictools/shell/shell.h"

#include "support/protocol/centre_client.h"
#include "support/text/big5.h"
#include "support/win/font_faces.h"
#include "support/win/module.h"

#include <cstdlib>

namespace kavel::dictools {
namespace {

constexpr std::size_t modeLetters = 2;
constexpr std::size_t mostBadLinesShown = 10;

constexpr Message faultText(Fault fault, std::wstring_view traditional, std::wstring_view simplified = {}) {
    return {static_cast<int>(fault), traditional, simplified};
}

constexpr Message faultTexts[] = {
    faultText(Fault::notBig5, L"含有 Big5 沒有的字"),
    faultText(Fault::chineseKey, L"不合法的自定鍵（含有中文碼）"),
    faultText(Fault::blankInKey, L"不合法的自定鍵（含有空白）"),
    faultText(Fault::longKey, L"不合法的自定鍵長度（最長 20 bytes）"),
    faultText(Fault::longPhrase, L"不合法的自定片語長度（最長 80 bytes，40 個中文字）",
              L"不合法的自定词长度（最长 80 bytes，40 个中文字）"),
    faultText(Fault::halfWidthWord, L"不合法的自定詞（含有英文碼）"),
    faultText(Fault::longWord, L"不合法的自定詞長度（最長４字詞）"),
    faultText(Fault::badSpelling, L"不合法的自定鍵長度"),
};

OwnedBrush loadBackground() {
    const OwnedBitmap tile(LoadBitmapW(thisModule(), L"bgBrush"));
    return OwnedBrush(CreatePatternBrush(tile.get()));
}

OwnedFont createRecordFont(CodePage codePage) {
    LOGFONTW font{};
    if (!isFaceInstalled(L"MingLiU") && isFaceInstalled(mingFace)) {
        constexpr int characterHeight = 16;
        font.lfHeight = -characterHeight;
        font.lfCharSet = DEFAULT_CHARSET;
        lstrcpyW(font.lfFaceName, mingFace);
    } else {
        GetObjectW(GetStockObject(SYSTEM_FIXED_FONT), sizeof font, &font);
        if (readCountry() != countryTaiwan)
            font.lfCharSet = codePage == CodePage::gb ? GB2312_CHARSET : CHINESEBIG5_CHARSET;
    }
    return OwnedFont(CreateFontIndirectW(&font));
}

} // namespace

Mode::Mode(std::int32_t window, const char* text) {
    const std::string mode(trimBlanks(text ? text : ""));
    keys = toUpperAscii(mode.substr(0, modeLetters));
    windowToNotify = windowFromLong(mode.size() > modeLetters ? std::atol(&mode[modeLetters]) : window);
}

Shell::Shell(const Message& caption, HWND windowToNotify)
    : caption_(text(caption)), background_(loadBackground()), recordFont_(createRecordFont(codePage_)),
      windowToNotify_(windowToNotify) {}

std::wstring Shell::text(const Message& message, std::initializer_list<std::wstring_view> arguments) const {
    return fillMessage(getLocalMsg({&message, 1}, message.id, codePage_), arguments);
}

std::wstring Shell::text(Fault fault) const {
    return getLocalMsg(faultTexts, static_cast<int>(fault), codePage_);
}

int Shell::showBox(const std::wstring& text, UINT style) const {
    // With an owner, the dialog that waits for the answer cannot be worked meanwhile.
    return MessageBoxW(GetActiveWindow(), text.c_str(), caption_.c_str(), style | MB_SYSTEMMODAL);
}

void Shell::inform(const std::wstring& text) const {
    showBox(text, MB_ICONINFORMATION);
}

void Shell::warn(const std::wstring& text) const {
    showBox(text, MB_ICONWARNING);
}

bool Shell::ask(const std::wstring& question) const {
    return showBox(question, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

void Shell::warnUnreadable(const std::string& path) const {
    warn(text(L"無法讀取 ") + shownPath(path));
}

void Shell::warnUnwritable(const std::string& path) const {
    warn(text(L"無法寫入 ") + shownPath(path));
}

void Shell::warnOf(std::span<const BadLine> lines) const {
    std::wstring report;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last one may be what ended the reading.
        if (i + 1 >= mostBadLinesShown && i + 1 < lines.size())
            continue;
        const auto& [number, fault, length] = lines[i];
        report += (i ? L"\nline " : L"line ") + std::to_wstring(number) + L", ";
        report += (length ? L"len " + std::to_wstring(length) + L' ' : L"") + text(fault);
    }
    if (!report.empty())
        warn(report);
}

void Shell::notify() const {
    sendCommand(windowToNotify_, {Command::reloadDict, 0, 0});
}

ShellDialog::ShellDialog(const Shell& shell, int templateId, DLGPROC entry)
    : Dialog(templateId, entry), shell_(shell) {
    setBackground(shell.background());
}

void ShellDialog::onInit() {
    for (HWND control = GetWindow(window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        SetWindowTextW(control, shell_.text(windowText(control)).c_str());
}

} // namespace kavel::dictools
