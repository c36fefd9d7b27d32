// An editor's main dialog: the list of its records, and the buttons that change and save them.
#pragma once

#include "dictools/shell/entry_dialog.h"

namespace kavel::dictools {

class EditorDialog : public ShellDialog {
public:
    struct Traits {
        DLGPROC procedure;
        Message fileFilter;
        Message loading;
        const wchar_t* progressClass;
        std::size_t columns; // of the longest line
    };

    // True when it was left with OK.
    bool edit() { return run(nullptr) == IDOK; }

protected:
    EditorDialog(const Shell& shell, RecordStore& store, EntryDialog& entry, const Traits& traits);

    void onInit() override;
    void onCommand(int id, int notification) override;

    struct ChosenFile {
        std::string path;
        Bytes contents;
    };
    // Nothing when the user cancels, or has been told that the file cannot be read. The filter shown
    // first is counted from 1 among those of the file filter.
    std::optional<ChosenFile> chooseFile(int shownFilter = 1) const;

    // Brings the dialog up to date after many records were added, and says so if not all could be.
    void showAdded(RecordStore::Outcome outcome);

private:
    virtual void importFile(const ChosenFile& file) = 0;
    virtual std::wstring fullMessage() const = 0;
    // Not when the list lacks some of what the files hold.
    virtual bool isEditable() const { return true; }
    // False once the user has been told what to change first.
    virtual bool isFitToSave() const { return true; }

    void addRecord();
    void modifyRecord();
    void deleteRecords();
    bool save();
    bool report(RecordStore::Outcome outcome) const;

    void fillList();
    void insertLine(std::size_t position) const;
    void selectOnly(std::size_t position) const;
    std::size_t reduceSelection() const;
    void updateButtons() const;

    RecordStore& store_;
    EntryDialog& entry_;
    Traits traits_;
};

} // namespace kavel::dictools
