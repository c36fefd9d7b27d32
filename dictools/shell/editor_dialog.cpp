// The commands of the main dialog. Line n of its list is always record n of the store.
#include "dictools/shell/editor_dialog.h"

#include "dictools/shell/resource.h"
#include "support/win/install_folder.h"
#include "support/win/progress_wnd.h"
#include "support/win/shell.h"

#include <algorithm>

namespace kavel::dictools {
namespace {

using Outcome = RecordStore::Outcome;

constexpr std::size_t mostLinesWithoutProgress = 100;
constexpr LPARAM everyLine = -1;

// Of a line of blanks.
int lineWidth(HFONT font, std::size_t columns) {
    const OwnedMemoryDc screen(CreateCompatibleDC(nullptr));
    SelectObject(screen.get(), font);
    SIZE blank{};
    GetTextExtentPoint32W(screen.get(), L" ", 1, &blank);
    return blank.cx * static_cast<int>(columns);
}

} // namespace

EditorDialog::EditorDialog(const Shell& shell, RecordStore& store, EntryDialog& entry, const Traits& traits)
    : ShellDialog(shell, IDD_EDITOR, traits.procedure), store_(store), entry_(entry), traits_(traits) {}

void EditorDialog::onInit() {
    ShellDialog::onInit();
    SetWindowTextW(window(), (shell().caption() + L" -" + shownPath(store_.fileName())).c_str());
    useRecordFont(IDC_LIST);
    send(IDC_LIST, LB_SETHORIZONTALEXTENT, lineWidth(shell().recordFont(), traits_.columns));
    fillList();
    updateButtons();
}

void EditorDialog::onCommand(int id, int) {
    switch (id) {
    case IDOK:
        if (isEditable() && save())
            close(IDOK);
        return;
    case IDCANCEL:
        if (!store_.isModified() || shell().ask(shell().text(L"放棄修改（Y/N）？")))
            close(IDCANCEL);
        return;
    case IDC_APPLY:
        save();
        break;
    case IDC_ADD:
        addRecord();
        break;
    case IDC_MODIFY:
        modifyRecord();
        break;
    case IDC_DELETE:
        deleteRecords();
        break;
    case IDC_IMPORT:
        if (const std::optional<ChosenFile> file = chooseFile())
            importFile(*file);
        break;
    default:
        return;
    }
    updateButtons();
}

void EditorDialog::addRecord() {
    if (store_.recordCount() == RecordStore::maxRecords)
        return shell().warn(fullMessage());
    reduceSelection();
    const std::optional<Record> record = entry_.ask(window(), nullptr);
    if (!record)
        return;
    const auto [outcome, position] = store_.add(*record);
    if (outcome == Outcome::done)
        insertLine(position);
    selectOnly(position);
}

void EditorDialog::modifyRecord() {
    const std::size_t old = reduceSelection();
    if (old >= store_.recordCount())
        return;
    const std::optional<Record> record = entry_.ask(window(), &store_.records()[old]);
    if (!record)
        return;
    const auto [outcome, position] = store_.modifyAt(old, *record);
    if (!report(outcome))
        return;
    if (outcome == Outcome::done) {
        send(IDC_LIST, LB_DELETESTRING, old);
        insertLine(position);
    }
    selectOnly(position);
}

void EditorDialog::deleteRecords() {
    std::vector<int> selected(std::max<LRESULT>(send(IDC_LIST, LB_GETSELCOUNT), 0));
    send(IDC_LIST, LB_GETSELITEMS, selected.size(), selected.data());
    const std::vector<std::size_t> positions(selected.begin(), selected.end());
    if (positions.empty() || !report(store_.deleteAt(positions)))
        return;
    send(IDC_LIST, WM_SETREDRAW, FALSE);
    for (auto position = positions.rbegin(); position != positions.rend(); ++position)
        send(IDC_LIST, LB_DELETESTRING, *position);
    send(IDC_LIST, WM_SETREDRAW, TRUE);
    if (store_.recordCount() != 0)
        selectOnly(std::min(positions.front(), store_.recordCount() - 1));
}

bool EditorDialog::save() {
    if (!isFitToSave())
        return false;
    if (const WaitCursor hourglass; store_.save()) {
        shell().notify();
        return true;
    }
    return report(Outcome::notWritten);
}

// False for what the user had to be told.
bool EditorDialog::report(Outcome outcome) const {
    if (outcome == Outcome::full)
        shell().warn(fullMessage());
    else if (outcome == Outcome::notWritten)
        shell().warnUnwritable(store_.fileName());
    else
        return true;
    return false;
}

std::optional<EditorDialog::ChosenFile> EditorDialog::chooseFile(int shownFilter) const {
    const std::optional<std::string> path = getFile(window(), shell().text(traits_.fileFilter), getAppPath(),
                                                    shell().text(L"輸入檔名"), shownFilter);
    if (!path)
        return std::nullopt;
    if (std::optional<Bytes> contents = readFile(*path))
        return ChosenFile{*path, std::move(*contents)};
    shell().warnUnreadable(*path);
    return std::nullopt;
}

void EditorDialog::showAdded(Outcome outcome) {
    fillList();
    updateButtons();
    report(outcome);
}

void EditorDialog::fillList() {
    const WaitCursor hourglass;
    const std::size_t count = store_.recordCount();
    progressWnd progress;
    if (count > mostLinesWithoutProgress) {
        progress.createWnd(traits_.progressClass, shell().text(traits_.loading), window());
        progress.initialStep(static_cast<int>(count));
    }
    send(IDC_LIST, WM_SETREDRAW, FALSE);
    send(IDC_LIST, LB_RESETCONTENT);
    send(IDC_LIST, LB_INITSTORAGE, count);
    for (std::size_t i = 0; i < count; ++i) {
        insertLine(i);
        progress.checkProgressing();
    }
    send(IDC_LIST, WM_SETREDRAW, TRUE);
    if (count != 0)
        selectOnly(0);
}

void EditorDialog::insertLine(std::size_t position) const {
    send(IDC_LIST, LB_INSERTSTRING, position, shell().screenText().shown(store_.getText(position)).c_str());
}

void EditorDialog::selectOnly(std::size_t position) const {
    send(IDC_LIST, LB_SETSEL, FALSE, everyLine);
    send(IDC_LIST, LB_SETSEL, TRUE, static_cast<LPARAM>(position));
    send(IDC_LIST, LB_SETCARETINDEX, position);
}

// Answers the focused line.
std::size_t EditorDialog::reduceSelection() const {
    const auto focused = static_cast<std::size_t>(send(IDC_LIST, LB_GETCARETINDEX));
    if (send(IDC_LIST, LB_GETSELCOUNT) > 1)
        selectOnly(focused);
    return focused;
}

void EditorDialog::updateButtons() const {
    for (const int id : {IDC_ADD, IDC_IMPORT, IDOK})
        enable(id, isEditable());
    for (const int id : {IDC_DELETE, IDC_MODIFY})
        enable(id, isEditable() && store_.recordCount() != 0);
    enable(IDC_APPLY, store_.isModified());
}

} // namespace kavel::dictools
