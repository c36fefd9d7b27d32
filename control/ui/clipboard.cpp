// Reading the clipboard.
#include "control/ui/clipboard.h"

#include "control/ui/dialogs.h"

#include <algorithm>

namespace kavel {
namespace {

// Holds the clipboard open.
class Clipboard {
public:
    explicit Clipboard(HWND owner) : isOpen_(OpenClipboard(owner)) {}
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    ~Clipboard() {
        if (isOpen_)
            CloseClipboard();
    }

    bool isOpen() const { return isOpen_; }

    std::optional<std::wstring> read() const {
        const HANDLE block = isOpen_ ? GetClipboardData(CF_UNICODETEXT) : nullptr;
        const auto* units = static_cast<const wchar_t*>(block ? GlobalLock(block) : nullptr);
        if (!units)
            return std::nullopt;
        std::wstring text(units, std::find(units, units + GlobalSize(block) / sizeof *units, L'\0'));
        GlobalUnlock(block);
        return text;
    }

private:
    bool isOpen_;
};

} // namespace

std::optional<std::wstring> getClipboardText(HWND owner) {
    bool wasOpen;
    std::optional<std::wstring> text;
    {
        const Clipboard clipboard(owner);
        wasOpen = clipboard.isOpen();
        text = clipboard.read();
    }
    if (!text)
        showWideMsgBox(wasOpen ? "剪貼簿沒有資料" : "無法開啟剪貼簿");
    return text;
}

} // namespace kavel
