// charpalette: the editor of the symbol pages.
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/protocol/text_record.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/dialog.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "support/win/shell.h"
#include "tools/charpalette/palette.h"
#include "tools/charpalette/resource.h"
#include "tools/charpalette/symbol_grid.h"
#include "tools/setup/installation.h"

#include <shlobj.h>

#include <algorithm>
#include <functional>

namespace kavel {
namespace {

std::string tablePath() {
    return installFolderOrDefault() + SymbolTable::fileName;
}

// Code page 950 lacks the kana.
std::wstring symbolText(const std::string& symbol) {
    const char16_t kana = symbol.size() == 2 ? kanaToUtf16(Big5Char::at(symbol)) : 0;
    return kana != 0 ? std::wstring(1, static_cast<wchar_t>(kana)) : widen(symbol);
}

std::string documentsFolder() {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

// Asks for the name of a new category.
class Form2 final : public Dialog {
public:
    explicit Form2(std::function<void(const std::string&)> onName)
        : Dialog(IDD_NEW_CATEGORY), onName_(std::move(onName)) {}

private:
    void onCommand(int id, int) override {
        if (id == IDOK) {
            const std::wstring typed = text(IDC_NEW_NAME);
            const std::string name(trimBlanks(narrow(typed)));
            if (name.find(' ') != std::string::npos || !fitsCodePage(typed)) {
                tell(L"類別名稱不能含有空白或 Big5 以外的字", MB_ICONWARNING);
                return;
            }
            onName_(name);
        }
        if (id == IDOK || id == IDCANCEL)
            close(id);
    }

    std::function<void(const std::string&)> onName_;
};

class Form1 final : public Dialog {
public:
    explicit Form1(const SymbolTable& table) : Dialog(IDD_PALETTE), palette_(table) {}

private:
    static constexpr int fixedColumns = 2;

    void onInit() override {
        ListView_SetExtendedListViewStyle(list(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        appendColumn(list(), L"編號", 44);
        appendColumn(list(), L"類別", 76);
        grid_.emplace(item(IDC_GRID), item(IDC_CELL));
        faces_.emplace_back(item(IDC_CATEGORIES), fixedColumns);
        faces_.emplace_back(item(IDC_GRID), 1);
        // The symbol being edited looks as it does in its cell.
        SendMessageW(item(IDC_CELL), WM_SETFONT, reinterpret_cast<WPARAM>(faces_.back().symbolFont()), FALSE);
        showNewRows();
    }

    bool onMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message != WM_NOTIFY)
            return false;
        const auto& notice = *reinterpret_cast<const NMHDR*>(lParam);
        if (notice.code != NM_CUSTOMDRAW)
            return false;
        const auto faces = std::ranges::find(faces_, notice.hwndFrom, &SymbolFaces::list);
        if (faces == faces_.end())
            return false;
        SetWindowLongPtrW(window(), DWLP_MSGRESULT,
                          faces->customDraw(reinterpret_cast<const NMLVCUSTOMDRAW&>(notice)));
        return true;
    }

    void onCommand(int id, int notification) override {
        switch (id) {
        case IDC_CELL:
            if (notification == EN_CHANGE && grid_->takeEditorText())
                enable(IDC_UPDATE, true);
            else if (notification == EN_KILLFOCUS && GetActiveWindow() == window())
                grid_->stopEditing();
            return;
        case IDC_ADD_SYMBOL:
            return grid_->addCell();
        case IDC_UPDATE:
            return updateRow();
        case IDC_ADD_CATEGORY:
            newCategory_.open(window());
            return;
        case IDC_DELETE:
            return deleteRow();
        case IDC_IMPORT:
            return import();
        case IDOK: // also Enter, which in a cell only ends the editing
            return GetFocus() == item(IDC_CELL)
                       ? focus(IsWindowEnabled(item(IDC_UPDATE)) ? IDC_UPDATE : IDC_GRID)
                       : save();
        default:
            return Dialog::onCommand(id, notification);
        }
    }

    void onNotify(const NMHDR& notice) override {
        if (notice.idFrom == IDC_CATEGORIES && notice.code == LVN_ITEMCHANGED &&
            (reinterpret_cast<const NMLISTVIEW&>(notice).uChanged & LVIF_STATE))
            showSelection();
        else if (notice.idFrom == IDC_GRID && notice.code == NM_CLICK)
            grid_->editCellAt(reinterpret_cast<const NMITEMACTIVATE&>(notice).ptAction);
    }

    HWND list() const { return item(IDC_CATEGORIES); }
    int selectedRow() const { return ListView_GetNextItem(list(), -1, LVNI_SELECTED); }

    void showRow(int index) {
        constexpr int symbolWidth = 30;
        while (columnCount(list()) < fixedColumns + static_cast<int>(palette_.mostSymbols()))
            appendColumn(list(), L"", symbolWidth);
        const auto& [number, category] = palette_.rows()[index];
        setCell(list(), index, 0, std::to_wstring(number));
        setCell(list(), index, 1, widen(category.name));
        for (int column = fixedColumns; column < columnCount(list()); ++column) {
            const std::size_t place = column - fixedColumns;
            setCell(list(), index, column,
                    place < category.symbols.size() ? symbolText(category.symbols[place]) : L"");
        }
    }

    void showNewRows() {
        for (int row = ListView_GetItemCount(list()); row < static_cast<int>(palette_.rows().size()); ++row) {
            appendRow(list());
            showRow(row);
        }
    }

    void showSelection() {
        const int row = selectedRow();
        const SymbolCategory category = row < 0 ? SymbolCategory{} : palette_.rows()[row].category;
        std::vector<std::wstring> cells;
        for (const std::string& symbol : category.symbols)
            cells.push_back(symbolText(symbol));
        setText(IDC_NAME, widen(category.name));
        grid_->setCells(std::move(cells));
        enable(IDC_ADD_SYMBOL, row >= 0);
        enable(IDC_UPDATE, false);
    }

    void updateRow() {
        const int row = selectedRow();
        if (row < 0)
            return;
        const std::vector<std::string>& before = palette_.rows()[row].category.symbols;
        std::vector<std::string> symbols;
        for (const std::wstring& cell : grid_->cells()) {
            // Some Big5 codes share one Unicode character: a cell that is as it was keeps its code.
            const std::size_t place = symbols.size();
            const bool isAsItWas = place < before.size() && symbolText(before[place]) == cell;
            if (!isAsItWas && !fitsCodePage(cell)) {
                tell(fillMessage(L"「%s」不是 Big5 的符號", {cell}), MB_ICONWARNING);
                return;
            }
            symbols.push_back(isAsItWas ? before[place] : narrow(cell));
        }
        palette_.setSymbols(row, std::move(symbols));
        showRow(row);
        enable(IDC_UPDATE, false);
    }

    void addCategory(const std::string& name) {
        ListView_SetItemState(list(), -1, 0, LVIS_SELECTED);
        if (name.empty())
            return;
        palette_.add({name, {}});
        showNewRows();
        const int row = ListView_GetItemCount(list()) - 1;
        ListView_SetItemState(list(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list(), row, FALSE);
    }

    void deleteRow() {
        const int row = selectedRow();
        if (row < 0)
            return;
        ListView_DeleteItem(list(), row);
        palette_.remove(row);
        showSelection();
    }

    void import() {
        const auto path = getFile(window(), L"*.txt|*.txt|", documentsFolder(), L"");
        if (!path)
            return;
        const std::optional<Bytes> file = readFile(*path);
        if (!file)
            return tellFailure(L"無法讀取 %s", *path);
        const auto [added, overlaps] = palette_.import(asText(*file));
        showNewRows();

        std::string lines;
        for (const std::string& line : overlaps)
            lines += line + "\r\n";
        if (const std::string report = joinPath(documentsFolder(), "overlap.txt");
            !replaceFile(report, asBytes(lines)))
            tellFailure(L"無法寫入 %s", report);
        const wchar_t* summary =
            overlaps.empty()
                ? L"符號類別總共 %d行匯入成功"
                : L"符號類別總共 %d行匯入成功， %d行重複，請到我的文件夾開啟 overlap 文件自行校正 ";
        tell(fillMessage(summary, {std::to_wstring(added), std::to_wstring(overlaps.size())}), MB_OK);
    }

    void save() {
        const std::wstring warning =
            fillMessage(L"輸入法只會顯示前 %d 個類別，每個類別的前 %d 個符號。",
                        {std::to_wstring(SymbolTable::maxPages), std::to_wstring(SymbolTable::maxSymbols)});
        if (palette_.exceedsLimits() && tell(warning, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
        const std::string path = tablePath();
        if (!replaceFile(path, asBytes(palette_.table().serialize())))
            return tellFailure(L"無法寫入 %s", path);
        close(IDOK);
    }

    void tellFailure(std::wstring_view pattern, const std::string& path) const {
        tell(fillMessage(pattern, {widen(path, CodePage::system)}), MB_ICONERROR);
    }

    Palette palette_;
    std::optional<SymbolGrid> grid_;
    std::vector<SymbolFaces> faces_;
    Form2 newCategory_{[this](const std::string& name) { addCategory(name); }};
};

} // namespace
} // namespace kavel

namespace kavel {
namespace {

// The input method shows no page of such a table, and says why: so does the editor, before the user
// makes pages anew.
void tellWhenEmpty(const SymbolTable& table) {
    const bool hasPage = std::ranges::any_of(table.categories, [](const SymbolCategory& category) {
        return !category.name.empty() || !category.symbols.empty();
    });
    if (hasPage)
        return;
    const std::string path = tablePath();
    const std::wstring text = fillMessage(fileExists(path) ? L"檔案已損毀（%s）" : L"找不到（%s）",
                                          {widen(path, CodePage::system)}) +
                              L"\n\n符號表將從空白開始，按「確定」存檔之後才會寫入這個檔案。";
    MessageBoxW(nullptr, text.c_str(), L"符號字集管理", MB_ICONWARNING);
}

} // namespace
} // namespace kavel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace kavel;
    const std::optional<Bytes> file = readForEditing(tablePath(), L"符號字集管理");
    if (!file)
        return 1;
    SymbolTable table = SymbolTable::parse(asText(*file));
    tellWhenEmpty(table);
    return Form1(std::move(table)).runAsMain() < 0;
}
