// Reminder: notes by date, and the settings of the idle show that scrolls them.
#include "support/formats/notes_file.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/dialog.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/messages.h"
#include "support/win/registry.h"
#include "support/win/shell.h"
#include "tools/reminder/resource.h"

#include <commctrl.h>

#include <algorithm>

namespace kavel {
namespace {

constexpr int maxNoteLength = 150;

const struct NumberBox {
    int id;
    const char* setting;
    int fallback;
    std::vector<int> choices;
} numberBoxes[] = {
    {IDC_DELAY, "AniWaitTime", 30, {1, 5, 10, 15, 20, 25, 30}},
    {IDC_SLEEP, "DelayTime", 150, {150, 200, 250, 300, 350, 400}},
};

// Ticked while the setting is 0.
constexpr struct PauseBox {
    int id;
    const char* setting;
} pauseBoxes[] = {{IDC_STOP, "PlayAnim2"}, {IDC_STOP_VENDOR, "PlayAnimQz"}};

std::string notesPath() {
    return notesFolder() + NotesFile::fileName;
}

std::wstring asShown(int number) {
    return L' ' + std::to_wstring(number);
}

bool isNumber(std::string_view text) {
    constexpr std::size_t maxDigits = 4;
    return !text.empty() && text.size() <= maxDigits && text.find_first_not_of("0123456789") == text.npos;
}

class frmReminder final : public Dialog {
public:
    explicit frmReminder(NotesFile file) : Dialog(IDD_REMINDER), file_(std::move(file)) {}

private:
    void onInit() override {
        for (const NumberBox& box : numberBoxes) {
            for (const int choice : box.choices)
                send(box.id, CB_ADDSTRING, 0, asShown(choice).c_str());
            setText(box.id, asShown(getRegInt(box.setting, box.fallback)));
        }
        for (const PauseBox& box : pauseBoxes)
            setChecked(box.id, getRegInt(box.setting, 1) == 0);
        send(IDC_NOTE, EM_LIMITTEXT, maxNoteLength);
        RECT month;
        send(IDC_CALENDAR, MCM_GETMINREQRECT, 0, &month);
        SetWindowPos(item(IDC_CALENDAR), nullptr, 0, 0, month.right + 2 * GetSystemMetrics(SM_CXEDGE),
                     month.bottom + 2 * GetSystemMetrics(SM_CYEDGE), SWP_NOMOVE | SWP_NOZORDER);
        showNotes();
    }

    void onCommand(int id, int notification) override {
        switch (id) {
        case IDC_DAY:
            return toggleCalendar();
        case IDC_INSERT:
            return insertNote();
        case IDC_DELETE:
            return deleteNote();
        case IDOK: // also Enter, which in the calendar takes the marked day
            return GetFocus() == item(IDC_CALENDAR) ? takeDate() : save();
        default:
            return Dialog::onCommand(id, notification);
        }
    }

    void onNotify(const NMHDR& notice) override {
        if (notice.idFrom == IDC_CALENDAR && notice.code == static_cast<UINT>(MCN_SELECT))
            takeDate();
    }

    void showNotes() {
        send(IDC_NOTES, LB_RESETCONTENT);
        for (const std::string& note : file_.notes)
            send(IDC_NOTES, LB_ADDSTRING, 0, widen(note).c_str());
    }

    void toggleCalendar() {
        const bool show = !IsWindowVisible(item(IDC_CALENDAR));
        ShowWindow(item(IDC_CALENDAR), show ? SW_SHOW : SW_HIDE);
        if (!show)
            return;
        SYSTEMTIME today;
        GetLocalTime(&today);
        send(IDC_CALENDAR, MCM_SETCURSEL, 0, &today);
        focus(IDC_CALENDAR);
    }

    void takeDate() {
        SYSTEMTIME day;
        send(IDC_CALENDAR, MCM_GETCURSEL, 0, &day);
        date_ = {day.wYear, day.wMonth, day.wDay};
        setText(IDC_CHOSEN_DAY,
                fillMessage(L"%d 年 %d 月 %d 日", {std::to_wstring(day.wYear), std::to_wstring(day.wMonth),
                                                   std::to_wstring(day.wDay)}));
        focus(IDC_NOTE);
        ShowWindow(item(IDC_CALENDAR), SW_HIDE);
    }

    void insertNote() {
        const std::string note = narrow(text(IDC_NOTE));
        if (!date_) {
            tell(L"請先選擇提醒日期", MB_ICONWARNING);
        } else if (trimBlanks(note).empty()) {
            tell(L"請輸入提醒內容文字", MB_ICONWARNING);
        } else if (!fitsCodePage(text(IDC_NOTE))) {
            tell(L"提醒內容含有 Big5 以外的字", MB_ICONWARNING);
        } else {
            file_.setNote(*date_, note);
            showNotes();
            date_.reset();
            setText(IDC_CHOSEN_DAY, L"");
            setText(IDC_NOTE, L"");
        }
    }

    void deleteNote() {
        const LRESULT selected = send(IDC_NOTES, LB_GETCURSEL);
        if (selected == LB_ERR ||
            tell(L"您確定要刪除此筆工作提醒嗎？", MB_OKCANCEL | MB_ICONINFORMATION, L"刪除工作提醒") != IDOK)
            return;
        file_.notes.erase(file_.notes.begin() + selected);
        showNotes();
    }

    bool saveSettings() const {
        return std::ranges::all_of(
                   numberBoxes,
                   [&](auto& box) { return saveRegString(box.setting, narrow(text(box.id))); }) &&
               std::ranges::all_of(pauseBoxes,
                                   [&](auto& box) { return saveRegInt(box.setting, !isChecked(box.id)); });
    }

    void save() {
        for (const NumberBox& box : numberBoxes) {
            if (!isNumber(trimBlanks(narrow(text(box.id))))) {
                tell(L"請輸入 0 到 9999 的數字", MB_ICONWARNING);
                return focus(box.id);
            }
        }
        if (!createFolder(notesFolder()) || !replaceFile(notesPath(), asBytes(file_.serialize())))
            tell(L"無法寫入 " + widen(notesPath(), CodePage::system), MB_ICONERROR);
        else if (!saveSettings())
            tell(L"無法儲存設定", MB_ICONERROR);
        else
            close(IDOK);
    }

    NotesFile file_;
    std::optional<NoteDate> date_;
};

} // namespace
} // namespace kavel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace kavel;
    const std::optional<Bytes> file = readForEditing(notesPath(), L"工作提醒");
    if (!file)
        return 1;
    NotesFile notes = NotesFile::parse(asText(*file));
    if (file->empty())
        notes.header = {"This line is reserverd!", "Hi, How are you!"};
    return frmReminder(std::move(notes)).runAsMain() < 0;
}
