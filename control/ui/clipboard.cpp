// Reading and writing the clipboard.
#include "control/ui/clipboard.h"

#include "control/ui/dialogs.h"
#include "control/ui/display_text.h"
#include "support/win/handles.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kavel {
namespace {

std::optional<std::wstring> savedText;

void freeBlock(HGLOBAL block) {
    GlobalFree(block);
}

// Holds the clipboard open.
class Clipboard {
public:
    explicit Clipboard(HWND owner = nullptr) : isOpen_(OpenClipboard(owner)) {}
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

    // Windows makes the narrow forms for the programs that ask for them.
    bool write(const std::wstring& text) const {
        const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
        Owned<HGLOBAL, freeBlock> block(GlobalAlloc(GMEM_MOVEABLE, size));
        void* bytes = isOpen_ && block ? GlobalLock(block.get()) : nullptr;
        if (!bytes)
            return false;
        std::memcpy(bytes, text.c_str(), size);
        GlobalUnlock(block.get());
        if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block.get()))
            return false;
        static_cast<void>(block.release()); // the clipboard's now
        return true;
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

bool copyTextToClipboard(std::string_view big5) {
    return Clipboard().write(displayText(big5, outputCodePage()));
}

void saveClipboardText() {
    savedText = Clipboard().read();
}

void restoreClipboardText() {
    if (const auto text = std::exchange(savedText, std::nullopt))
        Clipboard().write(*text);
}

} // namespace kavel
