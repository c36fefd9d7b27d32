// Filling in and checking one record.
#include "dictools/shell/entry_dialog.h"

#include "dictools/shell/resource.h"

namespace kavel::dictools {

EntryDialog::EntryDialog(const Shell& shell, const RecordStore& store, const Form& form)
    : ShellDialog(shell, IDD_ENTRY, form.procedure), store_(store), form_(form) {}

std::optional<Record> EntryDialog::ask(HWND owner, const Record* before) {
    modifies_ = before != nullptr;
    record_ = before ? *before : Record();
    return run(owner) == IDOK ? std::optional(record_) : std::nullopt;
}

void EntryDialog::onInit() {
    ShellDialog::onInit();
    SetWindowTextW(window(), shell().text(modifies_ ? L"修改" : L"新增").c_str());
    for (const auto& [field, value] :
         {std::pair(form_.text, record_.text), std::pair(form_.key, record_.key)}) {
        setText(field.label, shell().text(field.name));
        setText(field.edit, shell().screenText().shown(value));
        useRecordFont(field.edit);
        send(field.edit, EM_LIMITTEXT, field.limit);
    }
    focus(form_.text.edit);
}

void EntryDialog::onCommand(int id, int notification) {
    if (id == IDOK)
        accept();
    else
        Dialog::onCommand(id, notification);
}

Record EntryDialog::typed() const {
    const auto read = [&](const Field& field, std::string_view before) {
        const std::string big5 = shell().screenText().toBig5(text(field.edit), before);
        return big5.substr(0, big5.find_last_not_of(' ') + 1);
    };
    return {read(form_.key, record_.key), read(form_.text, record_.text)};
}

void EntryDialog::accept() {
    Record record = typed();
    if (record.text.empty() || (form_.hasKey && record.key.empty()))
        return close(IDCANCEL);
    if (const Fault fault = store_.check(record); fault != Fault::none)
        return shell().warn(shell().text(fault));
    record_ = std::move(record);
    close(IDOK);
}

} // namespace kavel::dictools
