// The shared window of the backup and the restore.
#include "tools/backup/backup_form.h"

#include "support/io/path.h"
#include "support/text/big5.h"
#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "tools/backup/resource.h"
#include "tools/setup/installation.h"

namespace kavel {
namespace {

class StartNotice final : public Dialog {
public:
    StartNotice() : Dialog(IDD_NOTICE) {}

private:
    void onInit() override {
        constexpr UINT shownMs = 500;
        SetTimer(window(), 1, shownMs, nullptr);
    }

    bool onMessage(UINT message, WPARAM, LPARAM) override {
        if (message == WM_TIMER)
            close(IDOK);
        return message == WM_TIMER;
    }
};

} // namespace

BackupForm::BackupForm(const wchar_t* caption, const wchar_t* prompt)
    : Dialog(IDD_BACKUP), caption_(caption), prompt_(prompt) {}

int BackupForm::runProgram() {
    StartNotice().run(nullptr);
    return runAsMain() < 0;
}

void BackupForm::onInit() {
    SetWindowTextW(window(), caption_);
    setText(IDC_PROMPT, prompt_);
    setText(IDC_LOCATION, L"c:\\tmp");
    showFolders();
}

void BackupForm::onCommand(int id, int notification) {
    if (id == IDC_BROWSE) {
        setText(IDC_LOCATION, widen(browse().value_or(""), CodePage::system));
        showFolders();
    } else if (id == IDOK && !folderExists(installFolderOrDefault())) {
        tell(L"找不到翠嵐輸入法的安裝資料夾", MB_ICONERROR);
    } else if (id == IDOK) {
        execute(location());
    } else {
        Dialog::onCommand(id, notification);
    }
}

std::string BackupForm::location() const {
    return std::string(trimBlanks(narrow(text(IDC_LOCATION), CodePage::system)));
}

// The two lists only show where the location lies; the browser is what changes it.
void BackupForm::showFolders() {
    const std::string path = location();
    std::string folder = folderExists(path) ? asFolder(path) : std::string(folderOf(path));
    send(IDC_DRIVES, CB_RESETCONTENT);
    send(IDC_DRIVES, CB_ADDSTRING, 0,
         widen(folder.substr(0, folder.find(':') + 1), CodePage::system).c_str());
    send(IDC_DRIVES, CB_SETCURSEL, 0);
    send(IDC_FOLDERS, LB_RESETCONTENT);
    for (; !folder.empty(); folder = std::string(folderOf(folder))) {
        folder.pop_back();
        send(IDC_FOLDERS, LB_INSERTSTRING, 0, widen(asFolder(folder), CodePage::system).c_str());
    }
}

} // namespace kavel
