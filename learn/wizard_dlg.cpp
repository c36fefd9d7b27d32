// The wizard's dialog, on the background that the user has chosen for Kavel's windows.
#include "learn/wizard_dlg.h"

#include "learn/resource.h"
#include "learn/texts.h"
#include "libs/kvrc32/kvrc32.h"
#include "support/win/code_page.h"
#include "support/win/dialog.h"
#include "support/win/module.h"
#include "support/win/registry.h"
#include "support/win/shell.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace kavel::learn {

KAVEL_EXPORT INT_PTR CALLBACK learnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
KAVEL_EXPORT LRESULT CALLBACK newLearnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr int defaultBackground = 1;
constexpr int longestName = 399;

constexpr std::pair<int, Text> labels[] = {
    {IDOK, Text::ok},
    {IDCANCEL, Text::cancel},
    {IDC_BROWSE, Text::browse},
    {IDC_PROMPT, Text::prompt},
};

// The lines of one paragraph.
constexpr std::pair<int, Text> introduction[] = {
    {IDC_INTRODUCTION1, Text::introduction1},
    {IDC_INTRODUCTION2, Text::introduction2},
    {IDC_INTRODUCTION3, Text::introduction3},
    {IDC_INTRODUCTION4, Text::introduction4},
};

// No line of a Chinese text begins with a closing mark: it stays at the end of the line before.
std::vector<std::wstring> withMarksKeptBack(std::vector<std::wstring> lines) {
    constexpr std::wstring_view closingMarks = L"，。、；：？！」』）》〉】〕…";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t marks = std::min(lines[i].find_first_not_of(closingMarks), lines[i].size());
        lines[i - 1] += lines[i].substr(0, marks);
        lines[i].erase(0, marks);
    }
    return lines;
}

// Null leaves the system's colours.
OwnedBrush makeBackground() {
    const int chosen = getRegInt("BkBmpID", defaultBackground);
    if (OwnedBrush brush{chosen > 0 ? CreatePatternBrush(getCurKvBgBmpID(chosen)) : nullptr})
        return brush;
    const OwnedBitmap own(LoadBitmapW(thisModule(), L"bgBrush"));
    return OwnedBrush(CreatePatternBrush(own.get()));
}

class WizardDlg : public Dialog {
public:
    explicit WizardDlg(std::string initialFolder)
        : Dialog(IDD_WIZARD, learnProc), initialFolder_(std::move(initialFolder)) {
        setBackground(brush_.get());
    }

    const std::string& fileName() const { return fileName_; }
    WNDPROC oldProcedure() const { return oldProcedure_; }

private:
    void onInit() override {
        SetWindowTextW(window(), getAppTxt(Text::wizardTitle).c_str());
        for (const auto& [id, label] : labels)
            setText(id, getAppTxt(label));
        std::vector<std::wstring> lines;
        for (const Text line : std::views::values(introduction))
            lines.push_back(getAppTxt(line));
        lines = withMarksKeptBack(std::move(lines));
        for (std::size_t i = 0; i < lines.size(); ++i)
            setText(introduction[i].first, lines[i]);
        SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        oldProcedure_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(newLearnProc)));
        send(IDC_FILE_NAME, EM_LIMITTEXT, longestName);
        focus(IDC_FILE_NAME);
    }

    void onCommand(int id, int) override {
        if (id == IDC_BROWSE)
            browse();
        if (id == IDOK)
            fileName_ = narrow(text(IDC_FILE_NAME), CodePage::system);
        if (id == IDOK || id == IDCANCEL)
            close(id);
    }

    void browse() {
        if (const std::optional<std::string> path = getFile(window(), getAppTxt(Text::browseFilter),
                                                            initialFolder_, getAppTxt(Text::browseTitle))) {
            setText(IDC_FILE_NAME, widen(*path, CodePage::system));
            focus(IDC_FILE_NAME);
        }
    }

    std::string initialFolder_;
    std::string fileName_;
    OwnedBrush brush_ = makeBackground();
    WNDPROC oldProcedure_ = nullptr;
};

} // namespace

KAVEL_EXPORT INT_PTR CALLBACK learnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Dialog::procedure(window, message, wParam, lParam);
}

// Makes the pattern of the background run on under the labels.
KAVEL_EXPORT LRESULT CALLBACK newLearnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {
        POINT origin{};
        MapWindowPoints(window, reinterpret_cast<HWND>(lParam), &origin, 1);
        SetBrushOrgEx(reinterpret_cast<HDC>(wParam), origin.x, origin.y, nullptr);
    }
    const auto* wizard = reinterpret_cast<const WizardDlg*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return CallWindowProcW(wizard->oldProcedure(), window, message, wParam, lParam);
}

std::string askForFiles(HWND owner, const std::string& initialFolder) {
    WizardDlg wizard(initialFolder);
    wizard.run(owner);
    return wizard.fileName();
}

} // namespace kavel::learn
