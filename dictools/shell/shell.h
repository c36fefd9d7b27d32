// What surrounds an editor's dialogs during one call: its language, its look, and whom it reports to.
#pragma once

#include "dictools/records/record.h"
#include "dictools/shell/screen_text.h"
#include "support/win/dialog.h"
#include "support/win/messages.h"

#include <span>

namespace kavel::dictools {

// The arguments of makeUdd and makeDic.
struct Mode {
    Mode(std::int32_t window, const char* text);

    std::string keys; // two capitals
    HWND windowToNotify;
};

class Shell {
public:
    Shell(const Message& caption, HWND windowToNotify);

    CodePage codePage() const { return codePage_; }
    const ScreenText& screenText() const { return screenText_; }
    HBRUSH background() const { return background_.get(); }
    // Of fixed pitch, since the columns of the list are made of blanks.
    HFONT recordFont() const { return recordFont_.get(); }

    const std::wstring& caption() const { return caption_; }
    std::wstring text(const Message& message, std::initializer_list<std::wstring_view> arguments = {}) const;
    std::wstring text(std::wstring_view traditional) const { return getAppTxt(traditional, codePage_); }
    std::wstring text(Fault fault) const;

    void inform(const std::wstring& text) const;
    void warn(const std::wstring& text) const;
    bool ask(const std::wstring& question) const;
    void warnUnreadable(const std::string& path) const;
    void warnUnwritable(const std::string& path) const;
    void warnOf(std::span<const BadLine> lines) const;

    // Has the control centre load the user's files again.
    void notify() const;

private:
    int showBox(const std::wstring& text, UINT style) const;

    CodePage codePage_ = outputCodePage();
    ScreenText screenText_{codePage_};
    std::wstring caption_;
    OwnedBrush background_;
    OwnedFont recordFont_;
    HWND windowToNotify_;
};

// A dialog in the shell's language, on its background.
class ShellDialog : public Dialog {
protected:
    ShellDialog(const Shell& shell, int templateId, DLGPROC entry);

    const Shell& shell() const { return shell_; }
    void onInit() override;
    void useRecordFont(int id) const { send(id, WM_SETFONT, reinterpret_cast<WPARAM>(shell_.recordFont())); }

private:
    const Shell& shell_;
};

inline std::wstring shownPath(const std::string& path) {
    return widen(path, CodePage::system);
}

} // namespace kavel::dictools
