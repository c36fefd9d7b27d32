// The strip under the pad that shows how a character is typed in one input method.
#pragma once

#include "control/tables/code_table.h"
#include "control/ui/popup.h"
#include "control/windows/lookup/lookups.h"
#include "support/text/zhuyin.h"

#include <memory>

namespace kavel {

class kmapWnd : public subBase {
public:
    // For no code, and where the table does not load, a window that stays hidden.
    static std::unique_ptr<kmapWnd> make(MapId mapId);

    // Shows the keys being typed when they are of this method, else the code of the character.
    void update(Focus focus);
    // Off the screen until the next update.
    void stepAside();

    const Font& getFont() const override { return windowFont(); }

protected:
    kmapWnd(InputKind kind, int cellCount, std::unique_ptr<tblBase> table, std::unique_ptr<tblBase> extTable);

    // `sound` is the reading that the character has in the line, if it has one.
    virtual std::optional<std::string> codeOf(Big5Char character, Pcode14 sound) const = 0;
    virtual bool showsTypedKeys() const;
    std::optional<std::string> findKeys(Big5Char character) const;

    const std::string& text() const { return text_; }
    Rect cellRect(int first, int count = 1) const;
    int cellCount() const { return cellCount_; }
    static void paintCell(const Canvas& canvas, Rect cell, std::string_view text);

    Size getClientSize() const override;
    void fitToScreen() override;
    // One character in each cell.
    void paintContents(const Canvas& canvas) override;
    // It keeps to the pad, and cannot be dragged away.
    bool onMouseMsg(const MouseEvent&) override { return false; }

private:
    bool loadTables();
    void showKeys(std::string text);

    InputKind kind_;
    int cellCount_;
    std::unique_ptr<tblBase> table_;
    std::unique_ptr<tblBase> extTable_;
    std::string text_;
    bool isTyped_ = false; // the text is that of keys being typed
    bool isAside_ = false;
};

} // namespace kavel
