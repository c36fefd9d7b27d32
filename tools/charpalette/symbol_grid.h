// A list view of one row as a grid of symbols, with a text box that is laid over the cell being edited.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "support/win/font_faces.h"

#include <optional>
#include <string>
#include <vector>

namespace kavel {

// What the two list views share.
void appendColumn(HWND list, const wchar_t* heading, int width);
int columnCount(HWND list);
void setCell(HWND list, int row, int column, const std::wstring& text);
void appendRow(HWND list);

// Draws each symbol of a list view in a face that has it, where the list's own font lacks it. The columns
// before the first of the symbols keep the list's own font, as its headings and the form's other text do.
class SymbolFaces {
public:
    SymbolFaces(HWND list, int firstSymbolColumn);

    HWND list() const { return list_; }
    HFONT symbolFont() const { return symbolFont_.get(); }
    // The answer to the list's NM_CUSTOMDRAW.
    LRESULT customDraw(const NMLVCUSTOMDRAW& draw) const;

private:
    HWND list_;
    int firstSymbolColumn_;
    HFONT listFont_;
    OwnedFont symbolFont_;
    GlyphFallback fonts_;
};

class SymbolGrid {
public:
    SymbolGrid(HWND grid, HWND editor);

    const std::vector<std::wstring>& cells() const { return cells_; }
    void setCells(std::vector<std::wstring> cells);
    // Appends an empty cell and starts editing it.
    void addCell();

    void editCellAt(POINT point);
    // True when the editor's text has changed a cell.
    bool takeEditorText();
    void stopEditing();

private:
    void appendCell(const std::wstring& text);
    RECT rectOf(int cell) const;
    void edit(int cell);

    HWND grid_;
    HWND editor_;
    std::vector<std::wstring> cells_;
    std::optional<int> edited_;
};

} // namespace kavel
