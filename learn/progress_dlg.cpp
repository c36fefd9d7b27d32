// The whole run happens inside one timer message, and lets the waiting messages through between sentences.
#include "learn/progress_dlg.h"

#include "learn/resource.h"
#include "learn/texts.h"
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/win/dialog.h"
#include "support/win/folders.h"
#include "support/win/handles.h"
#include "support/win/messages.h"
#include "support/win/module.h"

#include <utility>

namespace kavel::learn {

KAVEL_EXPORT INT_PTR CALLBACK progressDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Dialog::procedure(window, message, wParam, lParam);
}

namespace {

constexpr UINT_PTR startTimer = 4;
constexpr UINT startDelayMs = 800;
constexpr int whole = 100; // per cent
constexpr COLORREF doneColor = RGB(0, 0, 255);
constexpr COLORREF restColor = RGB(192, 192, 192);

// A pattern that matches nothing stands for itself, and fails as a missing file does.
std::vector<std::string> filesNamedBy(const std::string& name) {
    std::vector<std::string> paths;
    if (name.find("*.") != std::string::npos) {
        const std::string folder(folderOf(name));
        for (const FolderEntry& entry : listFolder(folder, std::string(fileNameOf(name)))) {
            if (!entry.isFolder)
                paths.push_back(folder + entry.name);
        }
    }
    return paths.empty() ? std::vector{name} : paths;
}

void fill(HDC dc, const RECT& area, COLORREF color) {
    FillRect(dc, &area, OwnedBrush(CreateSolidBrush(color)).get());
}

class ProgressDlg : public Dialog {
public:
    ProgressDlg(const std::string& files, TextRun& run)
        : Dialog(IDD_PROGRESS, progressDlgProc), files_(files), run_(run) {}

    RunEnd end() const { return end_.value_or(RunEnd::failed); }

private:
    void onInit() override {
        setTitle(getAppTxt(Text::pleaseWait));
        setText(IDCANCEL, getAppTxt(Text::cancel));
        SetTimer(window(), startTimer, startDelayMs, nullptr);
    }

    void onCommand(int id, int) override {
        if (id == IDCANCEL)
            finish(RunEnd::cancelled);
    }

    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DRAWITEM) {
            paintBar(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return true;
        }
        if (message != WM_TIMER || wParam != startTimer)
            return false;
        KillTimer(window(), startTimer);
        try {
            runFiles();
        } catch (const std::bad_alloc&) {
            fail(getAppTxt(Text::noMemory) + getAppTxt(Text::aborted));
        }
        return true;
    }

    void runFiles() {
        for (const std::string& path : filesNamedBy(files_)) {
            if (showProgress(0))
                runProc(path);
        }
        finish(RunEnd::finished);
    }

    void runProc(const std::string& path) {
        const std::optional<Bytes> contents = readFile(path);
        if (!contents) {
            return fail(
                fillMessage(L"< %s > %s (Open Fail) \n",
                            {getAppTxt(Text::fileNotOpened), widen(toUpperAscii(path), CodePage::system)}));
        }
        setTitle(fillMessage(getAppTxt(Text::reading), {widen(path, CodePage::system)}));
        run_.learn(asText(*contents), [&](std::uint64_t bytesRead) {
            return showProgress(static_cast<int>(bytesRead * whole / contents->size()));
        });
        setTitle(getAppTxt(Text::fileDone));
        showProgress(whole);
    }

    // False once the run is over.
    bool showProgress(int percent) {
        if (std::exchange(percent_, percent) != percent)
            InvalidateRect(item(IDC_BAR), nullptr, FALSE);
        for (MSG message; !end_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message == WM_QUIT) {
                finish(RunEnd::cancelled);
                PostQuitMessage(static_cast<int>(message.wParam));
            } else if (!IsDialogMessageW(window(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return !end_;
    }

    void paintBar(const DRAWITEMSTRUCT& bar) const {
        RECT rest = bar.rcItem;
        DrawEdge(bar.hDC, &rest, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        RECT done = rest;
        done.right = rest.left += MulDiv(rest.right - rest.left, percent_, whole);
        fill(bar.hDC, done, doneColor);
        fill(bar.hDC, rest, restColor);
    }

    void setTitle(const std::wstring& title) const { SetWindowTextW(window(), title.c_str()); }

    void fail(const std::wstring& reason) {
        tell(reason, MB_OK, getAppTxt(Text::errorCaption).c_str());
        finish(RunEnd::failed);
    }

    // The first end is the one that counts.
    void finish(RunEnd how) {
        if (!end_) {
            end_ = how;
            close(IDOK);
        }
    }

    const std::string& files_;
    TextRun& run_;
    int percent_ = 0;
    std::optional<RunEnd> end_;
};

} // namespace

RunEnd showProgressDlg(HWND owner, const std::string& files, TextRun& run) {
    ProgressDlg dialog(files, run);
    dialog.run(owner);
    return dialog.end();
}

} // namespace kavel::learn
