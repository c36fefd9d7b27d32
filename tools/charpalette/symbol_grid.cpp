// The grid of one category's symbols.
#include "tools/charpalette/symbol_grid.h"

#include "support/win/dialog.h"

namespace kavel {
namespace {

constexpr int cellWidth = 30;

// The symbols are drawn in a Ming face, as the centre's windows draw them, at the size of the list's font:
// the list's own face may draw them in other weights than one another.
OwnedFont symbolFontFor(HWND list) {
    LOGFONTW description{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)), sizeof description,
               &description);
    for (const wchar_t* face : {L"PMingLiU", L"MingLiU", mingFace}) {
        if (isFaceInstalled(face)) {
            lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
            break;
        }
    }
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = qualityFor(description);
    return OwnedFont(CreateFontIndirectW(&description));
}

} // namespace

int columnCount(HWND list) {
    return Header_GetItemCount(ListView_GetHeader(list));
}

void appendColumn(HWND list, const wchar_t* heading, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(heading);
    column.cx = width;
    ListView_InsertColumn(list, INT_MAX, &column);
}

void appendRow(HWND list) {
    LVITEMW row{};
    row.iItem = ListView_GetItemCount(list);
    ListView_InsertItem(list, &row);
}

void setCell(HWND list, int row, int column, const std::wstring& text) {
    ListView_SetItemText(list, row, column, const_cast<wchar_t*>(text.c_str()));
}

SymbolFaces::SymbolFaces(HWND list, int firstSymbolColumn)
    : list_(list), firstSymbolColumn_(firstSymbolColumn),
      listFont_(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0))),
      symbolFont_(symbolFontFor(list)), fonts_(symbolFont_.get()) {}

LRESULT SymbolFaces::customDraw(const NMLVCUSTOMDRAW& draw) const {
    const DWORD stage = draw.nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (stage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYSUBITEMDRAW;
    if (stage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return CDRF_DODEFAULT;
    if (draw.iSubItem < firstSymbolColumn_) {
        SelectObject(draw.nmcd.hdc, listFont_);
        return CDRF_NEWFONT;
    }
    wchar_t text[16] = L"";
    ListView_GetItemText(list_, static_cast<int>(draw.nmcd.dwItemSpec), draw.iSubItem, text, std::size(text));
    // A symbol takes the place of an ideograph, as it does in the centre's windows.
    // Each cell is given its font, since the one before may have had another.
    SelectObject(draw.nmcd.hdc, text[0] ? fonts_.fontFor(text[0], CharWidth::full) : fonts_.font());
    return CDRF_NEWFONT;
}

// The first column of a list view cannot be measured like the others, so cell n is column n + 1.
SymbolGrid::SymbolGrid(HWND grid, HWND editor) : grid_(grid), editor_(editor) {
    ListView_SetExtendedListViewStyle(grid_, LVS_EX_GRIDLINES);
    appendColumn(grid_, L"", 0);
    appendRow(grid_);
}

void SymbolGrid::setCells(std::vector<std::wstring> cells) {
    stopEditing();
    for (; !cells_.empty(); cells_.pop_back())
        ListView_DeleteColumn(grid_, cells_.size());
    for (const std::wstring& text : cells)
        appendCell(text);
}

void SymbolGrid::addCell() {
    appendCell(L"");
    edit(static_cast<int>(cells_.size()) - 1);
}

void SymbolGrid::appendCell(const std::wstring& text) {
    cells_.push_back(text);
    appendColumn(grid_, L"", cellWidth);
    setCell(grid_, 0, static_cast<int>(cells_.size()), text);
}

void SymbolGrid::editCellAt(POINT point) {
    for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell) {
        if (const RECT rect = rectOf(cell); point.x >= rect.left && point.x < rect.right)
            return edit(cell);
    }
}

RECT SymbolGrid::rectOf(int cell) const {
    RECT rect{};
    rect.top = cell + 1;
    rect.left = LVIR_BOUNDS;
    SendMessageW(grid_, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void SymbolGrid::edit(int cell) {
    stopEditing();
    RECT inside;
    GetClientRect(grid_, &inside);
    if (const int hidden = rectOf(cell).right - inside.right; hidden > 0)
        ListView_Scroll(grid_, hidden, 0);
    else if (rectOf(cell).left < 0)
        ListView_Scroll(grid_, rectOf(cell).left, 0);

    RECT rect = rectOf(cell);
    MapWindowPoints(grid_, GetParent(editor_), reinterpret_cast<POINT*>(&rect), 2);
    SetWindowTextW(editor_, cells_[cell].c_str());
    constexpr int frame = 2;
    SetWindowPos(editor_, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top + 2 * frame, SWP_SHOWWINDOW | SWP_NOZORDER);
    SetFocus(editor_);
    SendMessageW(editor_, EM_SETSEL, 0, -1);
    edited_ = cell;
}

bool SymbolGrid::takeEditorText() {
    if (!edited_)
        return false;
    cells_[*edited_] = windowText(editor_);
    setCell(grid_, 0, *edited_ + 1, cells_[*edited_]);
    return true;
}

void SymbolGrid::stopEditing() {
    edited_.reset();
    ShowWindow(editor_, SW_HIDE);
}

} // namespace kavel
