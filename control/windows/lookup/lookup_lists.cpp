// The lookup lists that replace the character at the cursor: by near sound or code, by strokes, and
// the symbol table.
#include "control/app/centre.h"
#include "control/app/engine_link.h"
#include "control/app/settings.h"
#include "control/input/voice.h"
#include "control/windows/kpad_wnd.h"
#include "control/windows/lookup/lookups.h"
#include "control/windows/lookup/sel_base.h"
#include "control/windows/lookup/stroke_library.h"
#include "control/windows/symbols/symbols.h"
#include "support/win/install_folder.h"

namespace kavel {
namespace {

constexpr std::string_view nearSoundName = "近音查詢";
constexpr std::string_view nearCodeName = "近碼查詢";
constexpr std::string_view strokesName = "部首查詢";

// The system's library where it has one, else our own table.
StrokeLibrary strokeLibrary;
StrokeLookup strokeTable;

bool canLookUpStrokes() {
    const InputKind kind = centre().inputKind();
    return inputWindow().isExpert() && (kind == InputKind::zhuyin || kind == InputKind::pinyin) &&
           (strokeLibrary.load() || strokeTable.init(getAppFullPath(StrokeTable::fileName)));
}

StrokeLookup::Groups lookUpStrokes(Pcode14 reading, Big5Char character, StrokeBase base) {
    if (!strokeLibrary.load()) {
        strokeTable.setMode(base);
        return strokeTable.lookup(reading);
    }
    strokeLibrary.setMode(base);
    return strokeLibrary.lookup(reading, character);
}

void lookupOutputWord(Big5Char character, Pcode14 reading) {
    centre().line().replaceFocus(character, reading);
    if (reading.isSyllable())
        centre().voice().speakSyllables(reading);
    else
        centre().voice().speakBig5Char(character);
}

class FocusList : public selBase {
protected:
    void choose(Big5Char character, Pcode14 reading, ChosenBy) override {
        close();
        lookupOutputWord(character, reading);
    }

    void switchTo(bool byStrokes) {
        close();
        byStrokes ? switchLookupToStrokes() : setting::Parloon.set(0);
        openLookupList();
    }
};

class NearList : public FocusList {
public:
    bool showForFocus() { return show(centre().line().nearRows()); }

private:
    std::string heading() const override {
        return std::string(centre().inputKind() == InputKind::cangjie ? nearCodeName : nearSoundName);
    }
    std::string modeLabel() const override { return std::string(canLookUpStrokes() ? strokesName : ""); }
    void toggleMode() override { switchTo(true); }
};

class StrokeLookupWnd : public FocusList {
public:
    StrokeLookupWnd() {
        standard_.onClick = [this] { setStrokeBase(StrokeBase::standard); };
        mixed_.onClick = [this] { setStrokeBase(StrokeBase::mixed); };
    }

    bool fillStrokeLookup() {
        const Pcode14 reading = centre().link().getFocusCode();
        character_ = centre().line().charAtCursor();
        std::vector<CandidateRow> rows = strokeRows(lookUpStrokes(reading, character_, base()), reading);
        // A reading that only rare characters have must not hide the button that brings them back.
        if (rows.empty() && reading.isSyllable())
            rows.push_back({std::string(noSuchCharText), reading, {}});
        return show(std::move(rows));
    }

private:
    static StrokeBase base() {
        return setting::QuillonFilter.isOn() ? StrokeBase::mixed : StrokeBase::standard;
    }

    void setStrokeBase(StrokeBase choice) {
        setting::QuillonFilter.set(static_cast<int>(choice));
        fillStrokeLookup();
    }

    std::string heading() const override {
        return std::string(strokesName) + "（" + character_.text() + "）";
    }
    std::string modeLabel() const override { return std::string(nearSoundName); }
    void toggleMode() override { switchTo(false); }

    void choose(Big5Char character, Pcode14 reading, ChosenBy by) override {
        if (by == ChosenBy::key)
            return FocusList::choose(character, reading, by);
        lookupOutputWord(character, reading);
        character_ = character;
        showFocus();
    }

    int buttonRows() const override { return 2; }
    void recalcLayout() override {
        FocusList::recalcLayout();
        setupButton(standard_, buttonCells(24, 1, 10), "標準字庫");
        setupButton(mixed_, buttonCells(34, 1, 10), "混合字庫");
        standard_.setSelected(base() == StrokeBase::standard);
        mixed_.setSelected(base() == StrokeBase::mixed);
    }

    Big5Char character_;
    TXT_BTN standard_{*this};
    TXT_BTN mixed_{*this};
};

class SymbolList : public FocusList {
public:
    // Without the file, the phonetic engine still has its own groups of symbols.
    bool showFor(Big5Char symbol) {
        const SymbolPages pages = loadSymbolTbl();
        return show(symbolRows(pages), pages.findSymbolPage(symbol).value_or(0)) ||
               show(centre().line().nearRows());
    }

private:
    std::string heading() const override { return "符號表"; }
};

} // namespace

void openLookupList() {
    static NearList nearList;
    static StrokeLookupWnd strokeList;
    static SymbolList symbolList;

    const Big5Char focus = centre().line().charAtCursor();
    if (focus.isSymbol())
        symbolList.showFor(focus);
    else if (focus && !(setting::Parloon.isOn() && canLookUpStrokes() && strokeList.fillStrokeLookup()))
        nearList.showForFocus();
}

} // namespace kavel
