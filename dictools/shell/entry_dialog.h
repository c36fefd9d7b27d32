// The small dialog in which one record is added or changed.
#pragma once

#include "dictools/records/record_store.h"
#include "dictools/shell/shell.h"

namespace kavel::dictools {

class EntryDialog : public ShellDialog {
public:
    struct Field {
        int edit;
        int limit; // in characters
        int label;
        Message name;
    };
    struct Form {
        DLGPROC procedure;
        Field text;
        Field key;
        bool hasKey = true;
    };

    EntryDialog(const Shell& shell, const RecordStore& store, const Form& form);

    // Starts from `before`, when that is to be changed. The answer has passed the store's check;
    // there is none when the user cancels or leaves a field empty.
    std::optional<Record> ask(HWND owner, const Record* before);

protected:
    void onInit() override;
    void onCommand(int id, int notification) override;

    // What the fields hold now.
    Record typed() const;

private:
    void accept();

    const RecordStore& store_;
    Form form_;
    bool modifies_ = false;
    Record record_;
};

} // namespace kavel::dictools
