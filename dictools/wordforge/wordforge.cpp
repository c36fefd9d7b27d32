// wordforge.dll: the editor of the user's phrases.
#include "dictools/editors.h"
#include "dictools/shell/editor_dialog.h"
#include "dictools/wordforge/phrase_text.h"
#include "dictools/wordforge/resource.h"
#include "dictools/wordforge/udd_base.h"
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "support/win/shell.h"

KAVEL_EXPORT INT_PTR CALLBACK wordforgeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::Dialog::procedure(window, message, wParam, lParam);
}

KAVEL_EXPORT INT_PTR CALLBACK addUddProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::Dialog::procedure(window, message, wParam, lParam);
}

namespace kavel::dictools {
namespace {

namespace msg {
constexpr Message fileFilter{
    400, L"純文字檔 Files (*.TXT)|*.TXT|片語詞彙 Files (*.UDD)|*.UDD|所有檔案 (*.*)|*.*|",
    L"纯文字档 Files (*.TXT)|*.TXT|自建词库 Files (*.UDD)|*.UDD|所有档案 (*.*)|*.*|"};
constexpr Message caption{500, L"片語編輯", L"自建词"};
constexpr Message badFile{501, L"不合法的 UDD 檔（%s）"};
// The user's own file cannot be read: the editor can start afresh without losing it.
constexpr Message damaged{509,
                          L"不合法的 UDD 檔（%s），無法編輯。\n\n"
                          L"要把它改名為 %s 保留下來，從空白的片語表重新開始嗎？\n"
                          L"您也可以用選單「我的詞語資料」中的「資料還原」取回備份的片語。",
                          L"不合法的 UDD 档（%s），无法编辑。\n\n"
                          L"要把它改名为 %s 保留下来，从空白的自建词库重新开始吗？\n"
                          L"您也可以用选单「我的词语资料」中的「资料还原」取回备份的词。"};
constexpr Message convertNow{503, L"您使用的是 1.0 版的 UDD 檔（%s），\n要直接轉成 2.0 版嗎（y/n）？"};
constexpr Message convertLater{504, L"您也可以稍後再開啟片語編輯，轉成 2.0 版"};
constexpr Message full{505, L"本版可使用的詞彙最多為 %d 筆，超過 %d 筆之後的詞將自動截掉",
                       L"本版可使用的词库最多为 %d 笔，超过 %d 笔之后的词将自动截掉"};
constexpr Message noMemory{506, L"記憶體不足！，請關閉一些應用程式再試試！"};
constexpr Message notFound{507, L"找不到 %s\n"};
constexpr Message imported{603, L"共匯入 %d 筆"};
constexpr Message loading{605, L"載入中"};
constexpr Message phraseLabel{640, L"片語編輯", L"自定词"};
constexpr Message keyLabel{641, L"自定鍵"};
} // namespace msg

std::wstring limitMessage(const Shell& shell) {
    const std::wstring limit = std::to_wstring(RecordStore::maxRecords);
    return shell.text(msg::full, {limit, limit});
}

class PhraseEditor final : public EditorDialog {
public:
    PhraseEditor(const Shell& shell, uddBase& phrases, EntryDialog& entry)
        : EditorDialog(shell, phrases, entry,
                       {wordforgeProc, msg::fileFilter, msg::loading, L"LOADING_UDD",
                        UddEntry::maxKeySize + UddEntry::maxPhraseSize}),
          phrases_(phrases) {}

private:
    std::wstring fullMessage() const override { return limitMessage(shell()); }

    void importFile(const ChosenFile& file) override {
        const std::size_t before = phrases_.recordCount();
        const bool isUdd = equalIgnoringCase(extensionOf(file.path), ".UDD");
        if (isUdd ? importUdd(file) : importText(file.contents)) {
            const std::size_t count = std::max(phrases_.recordCount(), before) - before;
            shell().inform(shell().text(msg::imported, {std::to_wstring(count)}));
        }
    }

    bool importUdd(const ChosenFile& file) {
        const WaitCursor hourglass;
        std::optional<std::vector<Record>> records = readUddRecords(file.contents);
        if (!records) {
            shell().warn(shell().text(msg::badFile, {shownPath(file.path)}));
            return false;
        }
        const RecordStore::Outcome outcome = phrases_.import(std::move(*records));
        phrases_.dedupe();
        showAdded(outcome);
        return true;
    }

    bool importText(ByteView contents) {
        const ScreenText& screen = shell().screenText();
        const std::optional<std::string> utf16 = screen.fromUtf16File(contents);
        ImportedText text;
        if (utf16)
            text = readPhraseText(*utf16, PhraseFileKind::utf16);
        else if (shell().codePage() == CodePage::gb)
            text =
                readPhraseText(screen.toBig5(widen(asText(contents), CodePage::gb)), PhraseFileKind::narrow);
        else
            text = readPhraseText(asText(contents), PhraseFileKind::narrow);
        shell().warnOf(text.badLines);
        showAdded(phrases_.import(std::move(text.records)));
        return !utf16 || text.badLines.empty() || text.badLines.back().fault != Fault::longPhrase;
    }

    uddBase& phrases_;
};

// Beside the file, under a name that no program of ours writes.
std::string asideName(const std::string& path) {
    const std::string stem = path.substr(0, path.size() - extensionOf(path).size());
    std::string aside = stem + ".BAD";
    for (int number = 1; fileExists(aside); ++number)
        aside = stem + "-" + std::to_string(number) + ".BAD";
    return aside;
}

bool startAfresh(const Shell& shell, const uddBase& phrases) {
    const std::string aside = asideName(phrases.fileName());
    if (!shell.ask(shell.text(msg::damaged, {shownPath(phrases.fileName()), shownPath(aside)})))
        return false;
    if (!moveFile(phrases.fileName(), aside)) {
        shell.warnUnwritable(phrases.fileName());
        return false;
    }
    return true;
}

bool convertOldFile(const Shell& shell, const uddBase& phrases) {
    if (!shell.ask(shell.text(msg::convertNow, {shownPath(phrases.fileName())}))) {
        shell.inform(shell.text(msg::convertLater));
        return false;
    }
    if (!phrases.convertOldFile()) {
        shell.warnUnwritable(phrases.fileName());
        return false;
    }
    shell.notify();
    return true;
}

// False once the user has been told why there is nothing to edit.
bool ensureLoaded(const Shell& shell, uddBase& phrases) {
    using enum uddBase::Loaded;
    const std::wstring path = shownPath(phrases.fileName());
    switch (const WaitCursor hourglass; phrases.load()) {
    case whole:
        return true;
    case cutAtLimit:
        shell.warn(limitMessage(shell));
        return true;
    case oldVersion:
        return convertOldFile(shell, phrases) && ensureLoaded(shell, phrases);
    case missing:
        shell.warn(shell.text(msg::notFound, {path}));
        break;
    case unreadable:
        shell.warnUnreadable(phrases.fileName());
        break;
    case badFile:
        return startAfresh(shell, phrases) && ensureLoaded(shell, phrases);
    }
    return false;
}

bool editPhrases(const Shell& shell, uddBase&& phrases) try {
    if (!ensureLoaded(shell, phrases))
        return false;
    EntryDialog entry(shell, phrases,
                      {.procedure = addUddProc,
                       .text = {IDC_PHRASE, UddEntry::maxPhraseSize, IDC_PHRASE_LABEL, msg::phraseLabel},
                       .key = {IDC_KEY, UddEntry::maxKeySize, IDC_KEY_LABEL, msg::keyLabel}});
    return PhraseEditor(shell, phrases, entry).edit();
} catch (const std::bad_alloc&) {
    shell.warn(shell.text(msg::noMemory));
    return false;
}

} // namespace

KAVEL_EXPORT std::int32_t __stdcall makeUdd(std::int32_t window, const char* modeText) {
    return guarded(false, [&] {
        const Mode mode(window, modeText);
        const Shell shell(msg::caption, mode.windowToNotify);
        return mode.keys == "PH" ? editPhrases(shell, phUddBase(getUddName()))
                                 : editPhrases(shell, cjUddBase(getUddName()));
    });
}

} // namespace kavel::dictools
